#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace lz::ui {

// Work that runs on a thread of its own while the window goes on, and hands its results
// back to the window thread: RunThenCallback starts it, and each callback the work hands
// to Back runs on the window thread, in the order given, unless the task has been stopped
// or its owner destroyed meanwhile. Waiting for a result in place, without freezing the
// window, is RunWithoutFreezing (ui/BlockingCall.h).
//
// Stop (and the destructor) asks the work to stop through its stop token and waits for it;
// from then on none of its callbacks runs, not even one already on its way. For the window
// thread only, like the callbacks.
class BackgroundTask {
public:
    // Hands a callback to the window thread.
    using Back = std::function<void(std::function<void()>)>;

    BackgroundTask() = default;
    ~BackgroundTask() { Stop(); }
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Stops the work under way, if any, then starts work; its callbacks run on owner's
    // thread and never once owner is gone. The owner keeps the task (a member), so the
    // work has ended before the owner goes.
    void RunThenCallback(QObject* owner, std::function<void(std::stop_token, const Back&)> work);
    void Stop();
    // Started and not stopped since (the work itself may have ended).
    bool Running() const { return thread_.joinable(); }

private:
    std::shared_ptr<std::atomic<bool>> live_;
    std::jthread thread_;  // last: it is stopped before the members above go
};

}  // namespace lz::ui
