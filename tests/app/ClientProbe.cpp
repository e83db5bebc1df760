// The real client program with a watcher standing in for the user, for tests that start
// it as a process of its own (copied into a program directory of theirs):
// - a message box is read into the log ("message:" + text) and answered with its button;
// - a shown login window whose version check let start-up go on means start-up went
//   through: "login" is logged and the program quits with 0;
// - with LANZETONG_PROBE_LOGIN set, 登录 is clicked once with the demo account as soon as
//   the login window is shown, before the version check has answered ("clicked" logged);
//   a main window opened by that login logs "main";
// - with LANZETONG_PROBE_CLOSE_UPDATE set, the update window is closed ("closed" logged)
//   as soon as a package has begun to arrive;
// - with LANZETONG_PROBE_SIDE_BUTTONS set, 注册账户 and 找回密码 are clicked through the
//   window system once, as soon as the login window is shown while an update has begun
//   ("side buttons" logged); a registration window that opens is logged ("registration")
//   and closed.
// The log is LANZETONG_PROBE_LOG, one line per event.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/LoginWindow.h"
#include "app/Program.h"
#include "app/RegisterWindow.h"
#include "support/PlatformInput.h"
#include "ui/MessageWindow.h"
#include "update/ProgramFiles.h"

namespace {

void Log(const QString& line) {
    const char* file = std::getenv("LANZETONG_PROBE_LOG");
    if (!file) return;
    std::ofstream(file, std::ios::app) << line.toStdString() << '\n';
}

void LookAtTheWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (auto* box = qobject_cast<lz::ui::MessageWindow*>(window)) {
            Log(QStringLiteral("message:") + box->Text());
            box->findChild<QDialogButtonBox*>()->buttons().front()->click();
        } else if (auto* registration = qobject_cast<lz::RegisterWindow*>(window)) {
            Log(QStringLiteral("registration"));
            registration->reject();
        } else if (auto* login = qobject_cast<lz::LoginWindow*>(window)) {
            static bool clicked = false;
            static bool sideButtonsClicked = false;
            if (std::getenv("LANZETONG_PROBE_SIDE_BUTTONS") && !sideButtonsClicked &&
                std::filesystem::exists(lz::RunningProgram().Backup())) {
                sideButtonsClicked = true;
                Log(QStringLiteral("side buttons"));
                lz::test::QueueClick(login->findChild<QAbstractButton*>(QStringLiteral("按钮_注册账户")));
                lz::test::QueueClick(login->findChild<QAbstractButton*>(QStringLiteral("按钮_找回密码")));
            } else if (std::getenv("LANZETONG_PROBE_LOGIN") && !clicked) {
                clicked = true;
                Log(QStringLiteral("clicked"));
                login->UserNameBox()->setText(QStringLiteral("demo01"));
                login->PasswordBox()->setText(QStringLiteral("demo123456"));
                // Queued: the click returns only when the login has gone through or given
                // way to the update, and this watcher must keep looking meanwhile.
                QTimer::singleShot(0, login->findChild<QAbstractButton*>(QStringLiteral("按钮1")),
                                   &QAbstractButton::click);
            } else if (login->StartupGoesOn()) {
                Log(QStringLiteral("login"));
                QCoreApplication::exit(0);
            }
        } else if (window->windowTitle() == QStringLiteral("用户端更新") &&
                   std::getenv("LANZETONG_PROBE_CLOSE_UPDATE") &&
                   std::filesystem::exists(lz::RunningProgram().PartialPackage())) {
            Log(QStringLiteral("closed"));
            window->close();
        }
    }
}

void StartWatching() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, &LookAtTheWindows);
    timer->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatching)

int main(int argc, char** argv) {
    return lz::RunClient(argc, argv, [](QWidget*) {
        Log(QStringLiteral("main"));
        QCoreApplication::exit(0);
    });
}
