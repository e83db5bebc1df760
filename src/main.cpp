#include "app/Program.h"
#include "window/MainWindow.h"
#include "workflows/Workflows.h"

int main(int argc, char** argv) {
    return lz::RunClient(argc, argv, [](QWidget* loginWindow) {
        // Lives until the process ends.
        auto* mainWindow = new lz::MainWindow(loginWindow);
        lz::InstallWorkflows(*mainWindow);
        mainWindow->show();
    });
}
