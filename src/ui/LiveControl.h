#pragma once

#include <QPointer>
#include <type_traits>

#include "ui/WindowThread.h"

namespace lz::ui {

// A control of a window that the user may close while a worker still works for it. The
// guard is taken on the window thread when the worker starts, and every operation checks
// it on the window thread, where controls are destroyed, so a worker never touches a
// control that is gone: its writes are dropped and its reads give the default value.
template <class W>
class LiveControl {
public:
    // Window thread only: the control must exist now.
    explicit LiveControl(W* control) : control_(control) {}

    // Runs op(control) on the window thread when the control still exists; one atomic
    // control operation, like those of ui/Controls.h (which op may call).
    template <class Op>
    auto Do(Op op) const -> std::invoke_result_t<Op, W*> {
        using Result = std::invoke_result_t<Op, W*>;
        QPointer<W> control = control_;
        return OnWindowThread([control, op]() mutable -> Result {
            if (!control) return Result();
            return op(control.data());
        });
    }

private:
    QPointer<W> control_;
};

}  // namespace lz::ui
