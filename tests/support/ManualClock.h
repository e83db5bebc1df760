#pragma once

#include <QDateTime>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

#include "ui/Clock.h"

namespace lz::test {

// A clock the test drives. Waits on the window thread move time forward at once (a
// handler never blocks the test); waits on workers block until the test moves time
// past their end, or until the worker is asked to stop.
class ManualClock : public ui::Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 12, 14), QTime(9, 0, 0)));
    ~ManualClock() override;

    QDateTime Now() override;
    void Delay(int ms) override;

    // Moves time forward and wakes the workers whose wait has ended.
    void Advance(qint64 ms);
    // Workers waiting in Delay for a time that has not come yet. A worker whose wait has
    // just ended no longer counts, even before its thread has woken up.
    int Sleepers();
    // Milliseconds until the earliest of those waits ends; -1 when no worker waits.
    qint64 NextWakeIn();
    // Processes window events until at least n workers wait in Delay; false when they do not.
    bool WaitForSleepers(int n);
    // Runs f at the start of every pause of the window thread (an empty f: none any more),
    // so that a test can give input right there, where a handler's pause takes input.
    void OnWindowThreadPause(std::function<void()> f) { onWindowPause_ = std::move(f); }

private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    QDateTime start_;
    qint64 elapsedMs_ = 0;
    // When each waiting worker's wait ends, in elapsed milliseconds.
    std::multiset<qint64> wakeTimes_;
    // Window thread only.
    std::function<void()> onWindowPause_;
};

}  // namespace lz::test
