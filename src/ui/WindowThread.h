#pragma once

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <type_traits>
#include <utility>

namespace lz::ui {

// True on the thread that owns the windows.
inline bool IsWindowThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Queues f to run on the window thread later and returns at once; f is dropped unrun when
// the application goes first. For work a worker hands over without waiting for it.
void PostToWindowThread(std::function<void()> f);

namespace detail {
// Has the window thread run call and waits until it has, or until the application has
// dropped it unrun on its way out.
void RunOnWindowThreadAndWait(const std::function<void()>& call);
// On the window thread, before it looks at an event that may be a call from another thread:
// orders what that thread wrote into the event before it, in terms a race checker sees (Qt's
// queue orders it too, out of its sight). The receiver of the calls does it; so does anyone
// who looks at events before their receiver, an application event filter.
void SeeQueuedCalls();
}  // namespace detail

// Runs f on the window thread and returns its result. From the window thread itself f
// runs at once; from a worker the call waits until the window thread has carried it
// out, so each call is one atomic control operation. Workers must never hold a lock
// while calling this.
template <class F>
auto OnWindowThread(F&& f) -> std::invoke_result_t<F> {
    using Result = std::invoke_result_t<F>;
    if (IsWindowThread() || !QCoreApplication::instance()) return f();
    if constexpr (std::is_void_v<Result>) {
        detail::RunOnWindowThreadAndWait([&f] { f(); });
    } else {
        Result result{};
        detail::RunOnWindowThreadAndWait([&result, &f] { result = f(); });
        return result;
    }
}

}  // namespace lz::ui
