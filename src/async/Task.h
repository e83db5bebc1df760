#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>

#include "async/StoppableThread.h"

namespace lz::async {

// Hands a callback on to where it is to run: runs it at once, or queues it for another
// thread (the window thread, in the windows' layer).
using CallbackRunner = std::function<void(std::function<void()>)>;

// Runs each callback at once, on the task's own thread.
void RunOnTaskThread(std::function<void()> callback);

// Work that runs on a thread of its own and hands its results to callbacks: each callback
// the work gives to Back goes to the runner in the order given, and runs only while the
// task has not been stopped since, not even one the runner has already queued.
class Task {
public:
    // Hands a callback to the task's runner.
    using Back = std::function<void(std::function<void()>)>;
    using Work = std::function<void(std::stop_token, const Back&)>;

    Task() = default;
    ~Task() { Stop(); }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // Stops the work under way, if any, then starts work.
    void RunThenCallback(CallbackRunner runner, Work work);
    // Asks the work to stop; its callbacks still run.
    void RequestStop() { thread_.RequestStop(); }
    // Asks the work to stop and waits for it; from then on none of its callbacks runs.
    void Stop();
    // Waits until the work has returned, without asking it to stop.
    void Join() { thread_.Join(); }
    // Started and not stopped or joined since (the work itself may have ended).
    bool Running() const { return thread_.Running(); }

private:
    std::shared_ptr<std::atomic<bool>> live_;
    StoppableThread thread_;  // last: it is stopped before the members above go
};

}  // namespace lz::async
