#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "app/LoginWindow.h"
#include "app/ServerSettings.h"
#include "support/WaitUntil.h"

namespace lz::test {

// Runs the window thread until the login window's start-up requests (version check and
// early sign request) have answered and their results are in the window. False when they
// are still out after kWaitBoundMs.
inline bool WaitForStartupRequests(const LoginWindow& window) {
    const QDeadlineTimer deadline(kWaitBoundMs);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.StartupRequestsPending() || deadline.hasExpired()) loop.quit();
    });
    poll.start(5);
    if (window.StartupRequestsPending()) loop.exec();
    return !window.StartupRequestsPending();
}

// Reads the settings and runs the start-up sequence to its end, as the program does and as
// it ends without an update.
inline void RunStartupToTheEnd(LoginWindow& window) {
    ReadServerSettings();
    window.Start();
    EXPECT_TRUE(WaitForStartupRequests(window));
    EXPECT_TRUE(window.StartupGoesOn());
}

}  // namespace lz::test
