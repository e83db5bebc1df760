// One client per store. This test process plays the running client (the real instance
// claim, real windows) or watches real client processes, started as a user starts them
// again from the menu: with the same store, a later start brings the running client's
// window forward and ends without logging in; a killed client's lock does not block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QProcess>
#include <QThread>
#include <functional>
#include <memory>

#include "FreshClient.h"
#include "app/SingleInstance.h"
#include "support/WaitUntil.h"

namespace lz {
namespace {

class SingleInstanceTest : public test::FreshClient {
protected:
    void TearDown() override {
        for (auto& process : processes_) {
            process->kill();
            process->waitForFinished();
        }
    }

    // The real client on a store, as a process of its own.
    QProcess& StartClient(const std::string& storeRoot) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANZETONG_STORE_ROOT"), QString::fromStdString(storeRoot));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Killed on purpose, or ended at once: what it still holds then is no leak.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(LANZETONG_CLIENT), {});
        EXPECT_TRUE(process->waitForStarted());
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    // Serves this process's events (the running client's socket among them) until done
    // says so; false when that took too long.
    static bool ServeUntil(const std::function<bool()>& done) {
        return test::WaitUntil(done, [] { QThread::msleep(5); });
    }

    static bool Ended(QProcess& process) {
        return ServeUntil([&] {
            process.waitForFinished(0);
            return process.state() == QProcess::NotRunning;
        });
    }

    size_t SignRequests() const { return simulator_->Requests("sign").size(); }

    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(SingleInstanceTest, LaterStartBringsTheRunningClientsWindowForward) {
    struct Case {
        const char* name;
        bool modalDialogOpen;
        bool mainWindowMinimized;
    };
    const Case cases[] = {
        {"main window behind another window", false, false},
        {"main window minimized", false, true},
        {"a modal dialog open over the main window", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string store = StoreRoot() + "/" + c.name;
        SingleInstance running(QString::fromStdString(store));
        ASSERT_EQ(running.Claim(), SingleInstance::Outcome::kFirst);

        QMainWindow main;
        main.setWindowTitle(QStringLiteral("main"));
        main.show();
        QDialog dialog(&main);
        if (c.modalDialogOpen) {
            dialog.setModal(true);
            dialog.show();
        }
        if (c.mainWindowMinimized) main.showMinimized();
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(ServeUntil([&] { return QApplication::activeWindow() == &other; }));
        QWidget* const expected = c.modalDialogOpen ? static_cast<QWidget*>(&dialog) : &main;

        const size_t signsBefore = SignRequests();
        QProcess& later = StartClient(store);
        ASSERT_TRUE(Ended(later));
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_TRUE(ServeUntil([&] { return QApplication::activeWindow() == expected; }))
            << "active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                             : std::string("none"));
        EXPECT_FALSE(main.isMinimized());
        // It ended before its login window: no sign request, no second client.
        EXPECT_EQ(SignRequests(), signsBefore);
    }
}

TEST_F(SingleInstanceTest, SecondClientProcessEndsAndAKilledOnesLockDoesNotBlock) {
    QProcess& first = StartClient(StoreRoot());
    ASSERT_TRUE(ServeUntil([&] { return SignRequests() == 1; }))
        << "the first client never reached its login";

    QProcess& second = StartClient(StoreRoot());
    ASSERT_TRUE(Ended(second));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(SignRequests(), 1u);

    // A client of another store is a client of its own.
    StartClient(StoreRoot() + "-other");
    EXPECT_TRUE(ServeUntil([&] { return SignRequests() == 2; }));

    // Killed: its lock and socket stay behind, and must not keep the next start out.
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    QProcess& third = StartClient(StoreRoot());
    EXPECT_TRUE(ServeUntil([&] { return SignRequests() == 3; }))
        << "a start after a killed client did not come up";
    EXPECT_EQ(third.state(), QProcess::Running);
}

}  // namespace
}  // namespace lz
