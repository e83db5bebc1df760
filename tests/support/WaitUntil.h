#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace lz::test {

// How long a test waits for what it expects, in real time. It only turns a broken build into
// a failure instead of a hang, so it is long enough for a sanitized build on a busy machine.
inline constexpr qint64 kWaitBoundMs = 120000;

// Processes window events until done() holds; false when it still does not after
// kWaitBoundMs. between(), where given, runs after each round of events: what moves the test
// on while it waits (a test clock's pauses, for instance).
inline bool WaitUntil(const std::function<bool()>& done, const std::function<void()>& between = {}) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > kWaitBoundMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (between) between();
    }
    return true;
}

}  // namespace lz::test
