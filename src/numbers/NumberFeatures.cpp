#include "numbers/NumberFeatures.h"

#include "catalogue/TakeProject.h"
#include "numbers/AttributionWorker.h"
#include "numbers/CodePollWorker.h"
#include "numbers/NumberPageWiring.h"
#include "numbers/RegionDropDowns.h"
#include "window/MainWindow.h"
#include "window/RightClickMenus.h"

namespace lz {

void InstallNumberFeatures(MainWindow& window) {
    MainWindow* w = &window;
    const MainWindowDesign& d = window.Design();
    const MainWindowMenus& m = d.menus;
    WireNumberPage(window);
    WireRightClickMenu(window, d.超级列表框_取码_列表框, [&d, &m]() -> QMenu* {
        return ReadTakeProject(d.组合框_取号_项目列表).AllowsMenu() ? m.取号功能.menu : nullptr;
    });
    window.AddFirstActivationStep([&d] { FillRegionDropDowns(d.组合框_地区, d.组合框_地区1); });
    window.SetLoop(MainWindow::BackgroundLoop::kCodePoll, [w] { CodePollWorker(*w); });
    window.SetLoop(MainWindow::BackgroundLoop::kAttribution, [w] { AttributionWorker(*w); });
}

}  // namespace lz
