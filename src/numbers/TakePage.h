#pragma once

namespace lz {

class MainWindow;

// Connects the number workflows of the 取号 page to their buttons, check box, list and the
// items of the pop-up menu "取号功能".
void WireNumberPage(MainWindow& window);

}  // namespace lz
