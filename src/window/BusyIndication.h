#pragma once

class QProgressBar;

namespace lz {

class MainWindow;

// Busy indication of a list page, usable from the window thread and from workers: a busy
// section of the window begins (the whole window is disabled), and the page's bar is shown and stepped to 20,
// 40, 60, 80 and 100 with a 100 ms pause after each step, so the request goes out about half a second later.
void BeginBusy(MainWindow& window, QProgressBar* bar);
// Ends the busy section (the window is enabled once no other one runs) and hides the bar.
void EndBusy(MainWindow& window, QProgressBar* bar);

}  // namespace lz
