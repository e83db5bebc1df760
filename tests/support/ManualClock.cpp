/*
 * Time here is a fixed start plus elapsed milliseconds that grow only in Advance. Each worker in
 * Delay leaves its end time in a shared multiset, from which Sleepers and NextWakeIn read who
 * still waits.
 */
#include "support/ManualClock.h"

#include <QCoreApplication>

#include "async/StoppableThread.h"
#include "support/WaitUntil.h"
#include "ui/WindowThread.h"

namespace lz::test {

ManualClock::ManualClock(QDateTime start) : start_(std::move(start)) {
    ui::InstallClock(this);
}

ManualClock::~ManualClock() {
    ui::InstallClock(nullptr);
}

QDateTime ManualClock::Now() {
    std::lock_guard lock(mutex_);
    return start_.addMSecs(elapsedMs_);
}

void ManualClock::Delay(int ms) {
    if (ui::IsWindowThread()) {
        // Called without the mutex held, so the callback may itself use Now or Advance.
        if (onWindowPause_) onWindowPause_();
        Advance(ms);
        QCoreApplication::processEvents();
        return;
    }
    std::unique_lock lock(mutex_);
    const qint64 end = elapsedMs_ + ms;
    const auto wakeTime = wakeTimes_.insert(end);
    wake_.wait(lock, async::CurrentStopToken(), [&] { return elapsedMs_ >= end; });
    // Also reached after a stop request; erasing by iterator spares another worker's equal end
    // time.
    wakeTimes_.erase(wakeTime);
}

void ManualClock::Advance(qint64 ms) {
    {
        std::lock_guard lock(mutex_);
        elapsedMs_ += ms;
    }
    wake_.notify_all();
}

int ManualClock::Sleepers() {
    std::lock_guard lock(mutex_);
    // At 500 elapsed, ends of 500 and 800 count as one: upper_bound skips the 500.
    return static_cast<int>(std::distance(wakeTimes_.upper_bound(elapsedMs_), wakeTimes_.end()));
}

qint64 ManualClock::NextWakeIn() {
    std::lock_guard lock(mutex_);
    const auto next = wakeTimes_.upper_bound(elapsedMs_);
    return next == wakeTimes_.end() ? -1 : *next - elapsedMs_;
}

bool ManualClock::WaitForSleepers(int n) {
    return WaitUntil([&] { return Sleepers() >= n; });
}

}  // namespace lz::test
