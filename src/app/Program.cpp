#include "app/Program.h"

#include <QApplication>
#include <QPointer>

#include "app/ApplicationIdentity.h"
#include "app/ChineseQtTexts.h"
#include "app/SessionBusLaunch.h"
#include "store/TableStore.h"
#include "ui/Accessibility.h"

namespace lz {

int RunClient(int argc, char** argv, LoginWindow::OpenMainWindow openMainWindow) {
    PreventSessionBusLaunch();
    QApplication app(argc, argv);
    SetUpApplicationIdentity(app);
    InstallChineseQtTexts(app);
    ui::InstallAccessibility();
    TableStore::ProcessLock();

    // The main window destroys the login window on its first activation; until then it is
    // ours. The window is on screen before the start-up requests have answered.
    QPointer<LoginWindow> login = new LoginWindow(std::move(openMainWindow));
    QObject::connect(login, &LoginWindow::StartupEnded, &app, [] { QCoreApplication::exit(0); });
    login->Start();
    login->show();
    const int exitCode = app.exec();
    // Still here when the program ends before a login (the window closed, or an update
    // ended start-up): destroying it breaks off a start-up request still out, so a hung
    // server does not keep the process.
    delete login;
    return exitCode;
}

}  // namespace lz
