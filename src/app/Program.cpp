#include "app/Program.h"

#include <QApplication>
#include <QPointer>
#include <iostream>
#include <optional>

#include "app/ApplicationIdentity.h"
#include "app/ChineseQtTexts.h"
#include "app/CommandLine.h"
#include "app/DisplayOpening.h"
#include "app/ServerSettings.h"
#include "app/SessionBusLaunch.h"
#include "app/SingleInstance.h"
#include "service/ServerConfig.h"
#include "store/TableStore.h"
#include "ui/Accessibility.h"
#include "ui/DesignFont.h"
#include "ui/ScreenFitting.h"

namespace lz {

int RunClient(int argc, char** argv, LoginWindow::OpenMainWindow openMainWindow) {
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, std::cout, std::cerr))
        return *answered;
    PreventSessionBusLaunch();
    std::optional<DisplayOpening> opening(std::in_place);
    QApplication app(argc, argv);
    opening.reset();
    SetUpApplicationIdentity(app);
    ui::UseDesignFontSize(app);
    ui::FitWindowsToScreen(app);

    SingleInstance instance(QString::fromStdString(Settings::StoreRoot()));
    switch (instance.Claim()) {
        case SingleInstance::Outcome::kFirst:
            break;
        case SingleInstance::Outcome::kHandedOver:
            return 0;
        case SingleInstance::Outcome::kNoAnswer:
            std::cerr << "lanzetong: another client uses " << Settings::StoreRoot()
                      << " and does not answer\n";
            return 1;
    }
    InstallChineseQtTexts(app);
    ui::InstallAccessibility();
    TableStore::ProcessLock();
    ReadServerSettings();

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
