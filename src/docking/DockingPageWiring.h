#pragma once

namespace lz {

class MainWindow;

namespace docking {

// Connects the buttons and menu items of the 专属对接 and 公开专属 pages to their actions.
void WireDockingPages(MainWindow& window);

}  // namespace docking
}  // namespace lz
