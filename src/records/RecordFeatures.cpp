#include "records/RecordFeatures.h"

#include "records/RechargeRecordPage.h"
#include "records/RecordPages.h"
#include "window/MainWindow.h"
#include "window/RightClickMenus.h"

namespace lz {

void InstallRecordFeatures(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    const MainWindowMenus& m = d.menus;
    WireRecordPages(window);
    WireRightClickMenu(window, d.超级列表框_短信明细, [&d, &m]() -> QMenu* {
        return SelectedCell(d.超级列表框_短信明细, 0).empty() ? nullptr : m.资金明细复制.menu;
    });
    WireRightClickMenu(window, d.超级列表框_提现明细, [&m]() -> QMenu* { return m.提现刷新.menu; });
    new RechargeRecordPage(window);
}

}  // namespace lz
