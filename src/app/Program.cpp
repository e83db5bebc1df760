#include "app/Program.h"

#include <QApplication>
#include <memory>

#include "app/ApplicationIdentity.h"
#include "store/TableStore.h"

namespace lz {

int RunClient(int argc, char** argv, LoginWindow::OpenMainWindow openMainWindow) {
    QApplication app(argc, argv);
    SetUpApplicationIdentity(app);
    TableStore::ProcessLock();

    // The main window destroys the login window on its first activation, so it lives on
    // the heap; when start-up does not go on (an update ended), it is destroyed here, once.
    auto login = std::make_unique<LoginWindow>(std::move(openMainWindow));
    if (!login->RunStartup()) return 0;
    login.release()->show();
    return app.exec();
}

}  // namespace lz
