#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <type_traits>

#include "ui/ServiceThreads.h"
#include "ui/WindowThread.h"

// The two ways work leaves the window thread and comes back: run and wait in place
// (RunWithoutFreezing), or run and be called back later (BackgroundTask).
namespace lz::ui {

// Runs a blocking piece of work (a service call) so that the window does not freeze:
// from the window thread the work runs on a long-lived service thread while a local event
// loop repaints and serves workers but drops user input; the caller then goes on
// exactly where it was, so the order of a handler's effects is unchanged. Elsewhere the
// work simply runs.
template <class F>
auto RunWithoutFreezing(F&& work) -> std::invoke_result_t<F> {
    using Result = std::invoke_result_t<F>;
    if (!IsWindowThread()) return work();
    if constexpr (std::is_void_v<Result>) {
        RunOnServiceThread([&work] { work(); });
    } else {
        std::optional<Result> result;
        RunOnServiceThread([&] { result.emplace(work()); });
        return std::move(*result);
    }
}

// The wait of a service call made from a window handler (CallOptions::wait).
inline void WithoutFreezing(const std::function<void()>& call) {
    RunWithoutFreezing(call);
}

// Work that runs on a thread of its own while the window goes on, and hands its results
// back to the window thread: RunThenCallback starts it, and each callback the work hands
// to Back runs on the window thread, in the order given, unless the task has been stopped
// or its owner destroyed meanwhile.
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
