#include "window/RightClickMenus.h"

#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/ReportList.h"
#include "window/MainWindow.h"

namespace lz {

void WireRightClickMenu(MainWindow& window, ui::ReportList* list, std::function<QMenu*()> choose) {
    QObject::connect(list, &ui::ReportList::RightClicked, &window, [choose] {
        if (QMenu* menu = choose()) ui::PopupMenuAtCursor(menu);
    });
    QObject::connect(list, &ui::ReportList::MenuKeyPressed, &window, [list, choose] {
        if (QMenu* menu = choose()) ui::PopupMenuAtCurrentRow(menu, list);
    });
}

std::string SelectedCell(ui::ReportList* list, int column) {
    return ui::ListCell(list, ui::ListSelectedRow(list), column);
}

}  // namespace lz
