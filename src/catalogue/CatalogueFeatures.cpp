#include "catalogue/CatalogueFeatures.h"

#include <QCheckBox>
#include <QPushButton>

#include "catalogue/ApplyProjectWindow.h"
#include "catalogue/ProjectFavourites.h"
#include "catalogue/ProjectListPage.h"
#include "service/TextOps.h"
#include "ui/Controls.h"
#include "window/MainWindow.h"
#include "window/RightClickMenus.h"

namespace lz {
namespace {

constexpr long long kLowestProjectId = 1000;

}  // namespace

void InstallCatalogueFeatures(MainWindow& window) {
    MainWindow* w = &window;
    const MainWindowDesign& d = window.Design();
    const MainWindowMenus& m = d.menus;
    WireProjectListPage(window);
    WireProjectFavourites(window);
    WireRightClickMenu(window, d.超级列表框_项目列表_收短信, [&d, &m]() -> QMenu* {
        if (LeadingInteger(SelectedCell(d.超级列表框_项目列表_收短信, 0)) < kLowestProjectId) return nullptr;
        return ui::IsChecked(d.选择框_已收藏项目列表) ? m.取消收藏项目.menu : m.短信收藏项目.menu;
    });
    QObject::connect(d.超级按钮1, &QPushButton::clicked, w, [w] {
        ApplyProjectWindow apply(w);
        apply.exec();
    });
    window.AddPageAction(MainWindowDesign::kProjectListPage, [w] { RefreshProjectList(*w); });
    window.AddFirstActivationWorker([w] { FillTakeFavourites(*w); });
}

}  // namespace lz
