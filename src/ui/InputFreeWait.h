#pragma once

class QEventLoop;

namespace lz::ui {

// Runs loop until it quits, the way the window thread waits for a call: windows repaint and
// workers are served, but user input given meanwhile to the windows that were open when the
// wait began is dropped, as a disabled window drops it, and never delivered after the wait.
// Windows that open during the wait (a message box a worker shows) take input as usual.
// Waits may nest. For the window thread only.
void RunWithoutInput(QEventLoop& loop);

}  // namespace lz::ui
