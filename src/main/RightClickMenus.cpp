/*
 * Connects right-clicks on the lists to pop-up menus. Each list gets a small chooser that looks at
 * the current selection, check box or project and returns a menu, or null for none; OnRightClick
 * runs it and opens the result.
 */
#include "main/RightClickMenus.h"

#include <QCheckBox>
#include <functional>

#include "main/MainWindow.h"
#include "main/TakeProject.h"
#include "service/TextOps.h"
#include "ui/Controls.h"
#include "ui/ReportList.h"

namespace lz {
namespace {

constexpr long long kLowestProjectId = 1000;

std::string SelectedCell(ui::ReportList* list, int column) {
    return ui::ListCell(list, ui::ListSelectedRow(list), column);
}

// Opens the menu that choose() names for the list, if any.
void OnRightClick(MainWindow& window, ui::ReportList* list, std::function<QMenu*()> choose) {
    // The chooser runs at every click, so the menu follows the state at that moment, not the one
    // at wiring time.
    QObject::connect(list, &ui::ReportList::RightClicked, &window, [choose = std::move(choose)] {
        if (QMenu* menu = choose()) ui::PopupMenuAtCursor(menu);
    });
}

}  // namespace

void WireRightClickMenus(MainWindow& window) {
    // The handlers capture d and m by reference and run after this function has returned, so both
    // must name objects that live as long as the connections.
    const MainWindowDesign& d = window.Design();
    const MainWindowMenus& m = d.menus;

    OnRightClick(window, d.超级列表框_项目列表_收短信, [&d, &m]() -> QMenu* {
        if (LeadingInteger(SelectedCell(d.超级列表框_项目列表_收短信, 0)) < kLowestProjectId) return nullptr;
        // The ticked box means favourites are listed, so the menu offers removal; otherwise it
        // offers adding.
        return ui::IsChecked(d.选择框_已收藏项目列表) ? m.取消收藏项目.menu : m.短信收藏项目.menu;
    });
    OnRightClick(window, d.超级列表框_专属列表, [&d, &m]() -> QMenu* {
        // Tested before the status: without a code, the comparison below would end in the pause
        // menu.
        if (SelectedCell(d.超级列表框_专属列表, 0).empty()) return m.专属刷新.menu;
        return SelectedCell(d.超级列表框_专属列表, 4) == "暂停" ? m.恢复对接.menu : m.暂停对接.menu;
    });
    OnRightClick(window, d.超级列表框_取码_列表框, [&d, &m]() -> QMenu* {
        return ReadTakeProject(d.组合框_取号_项目列表).AllowsMenu() ? m.取号功能.menu : nullptr;
    });
    OnRightClick(window, d.超级列表框_短信明细, [&d, &m]() -> QMenu* {
        return SelectedCell(d.超级列表框_短信明细, 0).empty() ? nullptr : m.资金明细复制.menu;
    });
    OnRightClick(window, d.超级列表框_提现明细, [&m]() -> QMenu* { return m.提现刷新.menu; });
    OnRightClick(window, d.超级列表框_充值记录, [&m]() -> QMenu* { return m.复制订单.menu; });
    OnRightClick(window, d.超级列表框_公开专属列表, [&d, &m]() -> QMenu* {
        // A code of spaces only is no code.
        return RemoveSpaces(SelectedCell(d.超级列表框_公开专属列表, 0)).empty() ? nullptr
                                                                                : m.公开加入专属.menu;
    });
}

}  // namespace lz
