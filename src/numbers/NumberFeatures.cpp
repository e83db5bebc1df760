#include "numbers/NumberFeatures.h"

#include <QAction>

#include "catalogue/TakeProject.h"
#include "numbers/AttributionWorker.h"
#include "numbers/CodePollWorker.h"
#include "numbers/NumberCopy.h"
#include "numbers/RegionDropDowns.h"
#include "numbers/TakePage.h"
#include "ui/ReportList.h"
#include "window/MainWindow.h"
#include "window/RightClickMenus.h"

namespace lz {
namespace {

// The design starts its loops in this order: the code poll, the send-result poll, the
// balance refresh, the home-province lookup.
constexpr int kCodePollLoopStart = 1;
constexpr int kAttributionLoopStart = 4;

}  // namespace

void InstallNumberFeatures(MainWindow& window) {
    MainWindow* w = &window;
    const MainWindowDesign& d = window.Design();
    const MainWindowMenus& m = d.menus;
    WireNumberPage(window);
    auto numberMenu = [&d, &m]() -> QMenu* {
        return ReadTakeProject(d.组合框_取号_项目列表).AllowsMenu() ? m.取号功能.menu : nullptr;
    };
    WireRightClickMenu(window, d.超级列表框_取码_列表框, numberMenu);
    // The list's keys: Ctrl+C copies as a double click does; Delete is the menu's 释放号码,
    // offered where the menu is.
    QObject::connect(d.超级列表框_取码_列表框, &ui::ReportList::CopyKeyPressed, w,
                     [w] { CopyCodeOrNumber(*w); });
    QObject::connect(d.超级列表框_取码_列表框, &ui::ReportList::DeleteKeyPressed, w, [numberMenu, &m] {
        if (numberMenu()) m.取号功能.释放号码->trigger();
    });
    window.AddFirstActivationStep([&d] {
        FillRegionDropDown(d.组合框_地区);
        FillRegionDropDown(d.组合框_地区1);
    });
    window.AddLoop(kCodePollLoopStart, [w] { CodePollWorker(*w); });
    window.AddLoop(kAttributionLoopStart, [w] { AttributionWorker(*w); });
}

}  // namespace lz
