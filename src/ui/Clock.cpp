#include "ui/Clock.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "async/StoppableThread.h"
#include "ui/WindowThread.h"

namespace lz::ui {
namespace {

class SystemClock : public Clock {
public:
    QDateTime Now() override { return QDateTime::currentDateTime(); }

    void Delay(int ms) override {
        if (ms < 0) ms = 0;
        if (IsWindowThread()) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
            return;
        }
        // A worker sleeps, but wakes as soon as it is asked to stop.
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_for(lock, async::CurrentStopToken(), std::chrono::milliseconds(ms), [] { return false; });
    }
};

SystemClock systemClock;
std::atomic<Clock*> installed{nullptr};

}  // namespace

Clock& CurrentClock() {
    Clock* clock = installed.load();
    return clock ? *clock : systemClock;
}

void InstallClock(Clock* clock) {
    installed.store(clock);
}

}  // namespace lz::ui
