#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "async/StoppableThread.h"
#include "async/Task.h"
#include "ui/ServiceThreads.h"
#include "ui/WindowThread.h"

// The two ways work leaves the window thread and comes back: run and wait in place
// (RunWithoutFreezing), or run and be called back later (BackgroundTask, or any task of
// async/ given CallbackOn). Both build on the threads of async/.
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

// Hands callbacks to the window thread, where owner lives: each runs there later, in the
// order given, and is dropped if owner is gone by then (or the application has ended). The
// runner of work whose results the window shows. Made on the window thread.
async::CallbackRunner CallbackOn(QObject* owner);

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
    using Back = async::Task::Back;

    BackgroundTask() = default;
    ~BackgroundTask() { Stop(); }
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Stops the work under way, if any, then starts work; its callbacks run on the window
    // thread (CallbackOn(owner)) and never once owner is gone. The owner keeps the task (a member), so the
    // work has ended before the owner goes.
    void RunThenCallback(QObject* owner, async::Task::Work work) {
        task_.RunThenCallback(CallbackOn(owner), std::move(work));
    }
    // A plain wait: the window thread serves nothing meanwhile, so no callback and no
    // other event runs inside a stop.
    void Stop() { task_.Stop(); }
    // Started and not stopped since (the work itself may have ended).
    bool Running() const { return task_.Running(); }

private:
    async::Task task_;
};

// Stops thread and waits for it. On the window thread the wait keeps serving the window's
// events, so a body blocked on a window-thread call (OnWindowThread) finishes; elsewhere it
// is a plain wait.
void StopServingWindow(async::StoppableThread& thread);

}  // namespace lz::ui
