#pragma once

namespace lz {

class MainWindow;

// A right-click on a list opens at most one pop-up menu, chosen from the list's selected
// row (no selection reads as empty texts) or, on the number list, from the chosen project.
void WireRightClickMenus(MainWindow& window);

}  // namespace lz
