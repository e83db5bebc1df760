#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <optional>
#include <thread>
#include <type_traits>

#include "ui/WindowThread.h"

namespace lz::ui {

// Runs a blocking piece of work (a service call) so that the window does not freeze:
// from the window thread the work runs on a thread of its own while a local event loop
// repaints and serves workers but takes no user input; the caller then goes on exactly
// where it was, so the order of a handler's effects is unchanged. Elsewhere the work
// simply runs.
template <class F>
auto RunWithoutFreezing(F&& work) -> std::invoke_result_t<F> {
    using Result = std::invoke_result_t<F>;
    if (!IsWindowThread()) return work();

    QEventLoop loop;
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result{};
    std::thread runner([&] {
        if constexpr (std::is_void_v<Result>) {
            work();
        } else {
            result.emplace(work());
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    runner.join();
    if constexpr (!std::is_void_v<Result>) return std::move(*result);
}

}  // namespace lz::ui
