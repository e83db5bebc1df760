#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "ui/ServiceThreads.h"
#include "ui/WindowThread.h"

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

}  // namespace lz::ui
