#pragma once

#include <functional>

namespace lz::ui {

// Runs work on one of the program's long-lived service threads while the window thread
// waits in a local event loop that repaints and serves workers but drops user input
// (RunWithoutInput). For the window thread only. A call that starts while another one
// waits (a timer or a queued event inside the local loop) gets an idle thread of its own,
// so it never waits behind the call it interrupted. An exception thrown by work reaches the caller.
//
// The threads end when the application object goes away; they are idle by then, since
// the window thread cannot be inside a call while it destroys the application.
void RunOnServiceThread(const std::function<void()>& work);

}  // namespace lz::ui
