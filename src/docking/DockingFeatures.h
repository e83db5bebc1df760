#pragma once

namespace lz {

class MainWindow;

// The 专属对接 and 公开专属 pages, wired into the window.
void InstallDockingFeatures(MainWindow& window);

}  // namespace lz
