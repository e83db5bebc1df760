/*
 * Starts the client and supplies the step after login: the account features are installed before
 * the main window is shown.
 */
#include "account/AccountFeatures.h"
#include "app/Program.h"
#include "main/MainWindow.h"

int main(int argc, char** argv) {
    return lz::RunClient(argc, argv, [](QWidget* loginWindow) {
        // Lives until the process ends.
        auto* mainWindow = new lz::MainWindow(loginWindow);
        lz::InstallAccountFeatures(*mainWindow);
        mainWindow->show();
    });
}
