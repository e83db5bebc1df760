#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "support/SimEnvironment.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"
#include "workflows/Workflows.h"

// Real windows on a real (virtual) X display: the login window, then the main window
// after a demo login. The screenshots land in the build tree's artifacts folder.
namespace lz {
namespace {

QString ArtifactPath(const char* name) {
    QDir dir(QStringLiteral(LANZETONG_ARTIFACT_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(QString::fromUtf8(name));
}

// Grabs the screen area of a window as the X server shows it.
QImage Screenshot(QWidget* window) {
    QTest::qWait(300);
    QRect frame = window->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .toImage();
}

// A rendered window has many colours; a blank or black grab has one or two.
int DistinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

TEST(ScreenshotTest, LoginAndMainWindowOnAnXDisplay) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTemporaryDir dir;
    sim::Simulator simulator(sim::SimOptions{.demoData = true});
    test::ExportClientEnvironment(simulator);
    ::setenv("LANZETONG_STORE_ROOT", (dir.path() + "/store").toLocal8Bit().constData(), 1);
    ::setenv("LANZETONG_KEY_DIR", (dir.path() + "/keys").toLocal8Bit().constData(), 1);

    MainWindow* mainWindow = nullptr;
    auto* login = new LoginWindow([&mainWindow](QWidget* loginWindow) {
        mainWindow = new MainWindow(loginWindow);
        InstallWorkflows(*mainWindow);
        mainWindow->show();
    });
    test::RunStartupToTheEnd(*login);
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    login->UserNameBox()->setText(QStringLiteral("demo01"));
    login->PasswordBox()->setText(QStringLiteral("demo123456"));
    QImage loginShot = Screenshot(login);
    ASSERT_TRUE(loginShot.save(ArtifactPath("login-window.png")));
    EXPECT_GT(DistinctColours(loginShot), 16);

    auto watch = test::WhenModalOpens<NoticeWindow>([](NoticeWindow* notice) {
        QTest::qWait(300);
        Screenshot(notice).save(ArtifactPath("notice-window.png"));
        notice->close();
    });
    login->findChild<QPushButton*>(QStringLiteral("按钮1"))->click();
    // The main window opens from the event loop once the click has returned.
    QCoreApplication::processEvents();
    ASSERT_NE(mainWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
    QTest::qWait(1500);  // the favourites fillers write their drop-downs
    QImage mainShot = Screenshot(mainWindow);
    ASSERT_TRUE(mainShot.save(ArtifactPath("main-window.png")));
    EXPECT_GT(DistinctColours(mainShot), 16);
    delete mainWindow;
}

}  // namespace
}  // namespace lz
