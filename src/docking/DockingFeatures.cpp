#include "docking/DockingFeatures.h"

#include "docking/DockingPageWiring.h"
#include "docking/OwnDockings.h"
#include "docking/PublicDockings.h"
#include "service/TextOps.h"
#include "window/MainWindow.h"
#include "window/RightClickMenus.h"

namespace lz {

void InstallDockingFeatures(MainWindow& window) {
    MainWindow* w = &window;
    const MainWindowDesign& d = window.Design();
    const MainWindowMenus& m = d.menus;
    docking::WireDockingPages(window);
    WireRightClickMenu(window, d.超级列表框_专属列表, [&d, &m]() -> QMenu* {
        if (SelectedCell(d.超级列表框_专属列表, 0).empty()) return m.专属刷新.menu;
        return SelectedCell(d.超级列表框_专属列表, 4) == "暂停" ? m.恢复对接.menu : m.暂停对接.menu;
    });
    WireRightClickMenu(window, d.超级列表框_公开专属列表, [&d, &m]() -> QMenu* {
        // A code of spaces only is no code.
        return RemoveSpaces(SelectedCell(d.超级列表框_公开专属列表, 0)).empty() ? nullptr
                                                                                : m.公开加入专属.menu;
    });
    window.AddPageAction(MainWindowDesign::kOwnDockingPage, [w] { docking::RefreshDockings(*w); });
    window.AddPageAction(MainWindowDesign::kPublicDockingPage,
                         [w] { w->StartWorker([w] { docking::LoadPublicDockings(*w); }); });
}

}  // namespace lz
