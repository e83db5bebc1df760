#pragma once

// What the window benchmarks share: a signed-in bench account on the simulator, a meter of
// window-thread stalls and a way to serve window events for a while.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"

namespace lz::bench {

constexpr const char* kUser = "bench01";
constexpr const char* kPassword = "secret123";

// Adds the bench account to the simulator, points the client at it and signs it in.
inline void SignInBenchAccount(sim::Simulator& simulator) {
    sim::Account account;
    account.userName = kUser;
    account.password = kPassword;
    simulator.AddAccount(account);
    test::PointClientAt(simulator);
    AccountState::Instance().SetCredentials(kUser, kPassword);
}

// Measures the longest gap between two turns of the window thread's event loop.
class StallMeter {
public:
    StallMeter() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, sinceLast_.restart()); });
    }
    qint64 Measure(const std::function<void()>& work) {
        longest_ = 0;
        sinceLast_.start();
        timer_.start();
        work();
        timer_.stop();
        return std::max(longest_, sinceLast_.elapsed());
    }

private:
    QTimer timer_;
    QElapsedTimer sinceLast_;
    qint64 longest_ = 0;
};

// Serves window events for a while, or until done() holds.
inline void Serve(
    int ms, const std::function<bool()>& done = [] { return false; }) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms && !done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace lz::bench
