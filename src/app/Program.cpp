#include "app/Program.h"

#include <QApplication>

#include "app/ApplicationIdentity.h"
#include "store/TableStore.h"

namespace lz {

int RunClient(int argc, char** argv, LoginWindow::OpenMainWindow openMainWindow) {
    QApplication app(argc, argv);
    SetUpApplicationIdentity(app);
    TableStore::ProcessLock();

    // The main window destroys the login window on its first activation, and an update
    // destroys it when its own window opens, so it lives on the heap.
    auto* login = new LoginWindow(std::move(openMainWindow));
    if (!login->RunStartup()) {
        delete login;
        return 0;
    }
    login->show();
    return app.exec();
}

}  // namespace lz
