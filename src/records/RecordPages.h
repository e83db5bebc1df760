#pragma once

namespace lz {

class MainWindow;

// Wires the four record pages into the window: the buttons of the two paged views, the
// record items of the 资金操作 menu and the copy and refresh items of the lists' pop-up
// menus.
void WireRecordPages(MainWindow& window);

}  // namespace lz
