#include "app/Program.h"

#include <QApplication>

#include "store/TableStore.h"

namespace lz {

int RunClient(int argc, char** argv, LoginWindow::OpenMainWindow openMainWindow) {
    QApplication app(argc, argv);
    TableStore::ProcessLock();

    LoginWindow login(std::move(openMainWindow));
    if (!login.RunStartup()) return 0;
    login.show();
    return app.exec();
}

}  // namespace lz
