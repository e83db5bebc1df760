#pragma once

#include <QDateTime>

namespace lz::ui {

// The one source of time: the current local time and every wait between workflow
// steps. Tests install a clock they drive, so long waits cost no real time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() = 0;
    // Waits ms milliseconds. On the window thread window messages keep flowing; on a
    // worker the wait ends early when the worker is asked to stop.
    virtual void Delay(int ms) = 0;
};

// The clock in use; the system clock unless a test installed another.
Clock& CurrentClock();
// Installs a clock (nullptr restores the system clock). Not owned.
void InstallClock(Clock* clock);

inline QDateTime Now() {
    return CurrentClock().Now();
}
inline void Delay(int ms) {
    CurrentClock().Delay(ms);
}

}  // namespace lz::ui
