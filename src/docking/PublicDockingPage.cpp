#include "docking/PublicDockingPage.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "docking/DockingFind.h"
#include "docking/DockingFindRow.h"
#include "docking/DockingRecords.h"
#include "docking/PublicDockings.h"
#include "service/TextOps.h"
#include "window/DesignWidgets.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"
#include "window/MainWindowMenus.h"
#include "window/RightClickMenus.h"

namespace lz {

PublicDockingPage::PublicDockingPage(MainWindow& window,
                                     std::shared_ptr<docking::SharedFindPosition> findPosition)
    : WorkflowPage(window), findPosition_(std::move(findPosition)) {
    const docking::FindRow find =
        docking::PlaceFindRow(this, "编辑框_公开搜索", "查找", "查找下一个", "查找上一个");
    编辑框_公开搜索 = find.box;
    查找 = find.find;
    查找下一个 = find.next;
    查找上一个 = find.previous;
    超级列表框_公开专属列表 = design::List(
        this, "超级列表框_公开专属列表",
        {{"对接码", 150}, {"项目名称", 340}, {"价格", 100}, {"类型", 100}, {"", 0}, {"供卡数量", 300}},
        QRect(4, 42, 1009, 434));
    进度条7 = design::PageProgressBar(this, "进度条7");
    公开加入专属.menu = PopupMenu(this, "公开加入专属");
    公开加入专属.加入专属 = MenuItem(公开加入专属.menu, "加入专属(J)");
    公开加入专属.刷新 = MenuItem(公开加入专属.menu, "刷新(R)");
    window.AddPage(kPlace, this, QStringLiteral("公开专属"));

    NameListWithMenu(超级列表框_公开专属列表, QStringLiteral("公开专属"));
    AddRefreshKey(this, [this] { 公开加入专属.刷新->trigger(); });
    Wire();
}

void PublicDockingPage::Wire() {
    auto load = [this] { Window().StartWorker([this] { docking::LoadPublicDockings(*this); }); };
    Window().AddPageButton(Window().Design().超级按钮_公开对接, this, load);
    connect(查找, &QPushButton::clicked, this, [this] { docking::FindPublicDocking(*this); });
    connect(查找下一个, &QPushButton::clicked, this, [this] { docking::FindNextPublicDocking(*this); });
    connect(查找上一个, &QPushButton::clicked, this, [this] { docking::FindPreviousPublicDocking(*this); });
    connect(公开加入专属.加入专属, &QAction::triggered, this, [this] { docking::JoinPublicDocking(*this); });
    connect(公开加入专属.刷新, &QAction::triggered, this, load);
    WireRightClickMenu(Window(), 超级列表框_公开专属列表, [this]() -> QMenu* {
        // A code of spaces only is no code.
        return RemoveSpaces(SelectedCell(超级列表框_公开专属列表, docking::kCodeColumn)).empty()
                   ? nullptr
                   : 公开加入专属.menu;
    });
}

}  // namespace lz
