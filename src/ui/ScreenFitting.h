#pragma once

class QApplication;
class QWidget;

namespace lz::ui {

// Every window keeps the design's size where the screen's free area holds it. Where it does
// not (a 1366 x 768 laptop at 125 %), the window is made as large as the free area, its
// controls scroll inside it and every one of them stays in reach; the status bar of a main
// window stays at its foot. Done for each window as it is shown.
void FitWindowsToScreen(QApplication& app);

// The same for one window, at once.
void FitWindowToScreen(QWidget* window);

}  // namespace lz::ui
