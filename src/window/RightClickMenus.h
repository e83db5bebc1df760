#pragma once

#include <functional>
#include <string>

class QMenu;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// A right-click on the list opens at most one pop-up menu: the one choose() names from the
// list's selected row (no selection reads as empty texts), or none for nullptr. The menu
// key and Shift+F10 open the same menu at the list's current row.
void WireRightClickMenu(MainWindow& window, ui::ReportList* list, std::function<QMenu*()> choose);

// The text in `column` of the list's selected row; empty without a selection.
std::string SelectedCell(ui::ReportList* list, int column);

}  // namespace lz
