#include "docking/OwnDockingPage.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "docking/DockingFind.h"
#include "docking/DockingFindRow.h"
#include "docking/DockingRecords.h"
#include "docking/OwnDockings.h"
#include "window/DesignWidgets.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"
#include "window/MainWindowMenus.h"
#include "window/RightClickMenus.h"

namespace lz {
namespace {

constexpr const char* kDockingTip = "公开专属对接后，将在用户区显示此专属对接，用户可自用加入。";

}  // namespace

OwnDockingPage::OwnDockingPage(MainWindow& window, std::shared_ptr<docking::SharedFindPosition> findPosition)
    : WorkflowPage(window), findPosition_(std::move(findPosition)) {
    BuildControls();
    BuildJoinPanel();
    BuildMenus();
    window.AddPage(kPlace, this, QStringLiteral("专属对接"));
    NameListWithMenu(超级列表框_专属列表, QStringLiteral("专属对接"));
    AddRefreshKey(this, [this] { 超级按钮_专属_刷新->click(); });
    Wire();
}

void OwnDockingPage::BuildControls() {
    超级按钮_加入对接 = design::Button(this, "超级按钮_加入对接", "加入对接(A)", QRect(4, 6, 100, 31));
    超级按钮_删除对接 = design::Button(this, "超级按钮_删除对接", "删除对接(S)", QRect(110, 6, 100, 31));
    超级按钮_专属_刷新 = design::Button(this, "超级按钮_专属_刷新", "刷新(R)", QRect(216, 6, 100, 31));
    for (QPushButton* button : {超级按钮_加入对接, 超级按钮_删除对接, 超级按钮_专属_刷新}) {
        button->setToolTip(QString::fromUtf8(kDockingTip));
    }
    const docking::FindRow find =
        docking::PlaceFindRow(this, "编辑框_公开搜索1", "查找1", "查找下一个1", "查找上一个1");
    编辑框_公开搜索1 = find.box;
    查找1 = find.find;
    查找下一个1 = find.next;
    查找上一个1 = find.previous;

    超级列表框_专属列表 = design::List(
        this, "超级列表框_专属列表",
        {{"对接码", 130}, {"项目名称", 400}, {"价格", 80}, {"类型", 90}, {"状态", 90}, {"供卡数量", 178}},
        QRect(4, 42, 1009, 434));
    进度条3 = design::PageProgressBar(this, "进度条3");
}

void OwnDockingPage::BuildJoinPanel() {
    分组框_加入对接 = new QGroupBox(QStringLiteral("加入专属对接"), this);
    分组框_加入对接->setObjectName(QStringLiteral("分组框_加入对接"));
    分组框_加入对接->setGeometry(250, 90, 520, 270);
    QGroupBox* panel = 分组框_加入对接;
    编辑框_加入对接 = design::Edit(panel, "编辑框_加入对接", "", QRect(170, 32, 320, 22));
    design::CaptionFor(编辑框_加入对接, "请输入卡商的对接码：", QRect(20, 32, 150, 22));
    按钮_加入对接 = design::Button(panel, "按钮_加入对接", "确定", QRect(170, 66, 90, 28));
    按钮_加入对接取消 = design::Button(panel, "按钮_加入对接取消", "取消", QRect(270, 66, 90, 28));
    auto* help = new QFrame(panel);
    help->setFrameShape(QFrame::StyledPanel);
    help->setGeometry(20, 108, 480, 146);
    const char* helpLines[] = {
        "1、用户要和卡商对接时请与卡商联系，双方协定价格后由卡商建立对接项。",
        "2、卡商将对接码发给用户，由用户加入专属对接。",
        "3、加入对接后用户该项目的号码只能获取指定卡商",
        "4、同个项目存在多个对接时，随机获取指定的对接",
    };
    int y = 8;
    for (const char* line : helpLines) {
        QLabel* label = design::Label(help, "", line, QRect(10, y, 460, 30));
        label->setWordWrap(true);
        y += 34;
    }
    panel->hide();
}

void OwnDockingPage::BuildMenus() {
    暂停对接.menu = PopupMenu(this, "暂停对接");
    暂停对接.复制对接码 = MenuItem(暂停对接.menu, "复制对接码");
    暂停对接.暂停对接 = MenuItem(暂停对接.menu, "暂停对接(Z)");
    暂停对接.删除对接 = MenuItem(暂停对接.menu, "删除对接(T)");
    暂停对接.刷新 = MenuItem(暂停对接.menu, "刷新(W)");

    恢复对接.menu = PopupMenu(this, "恢复对接");
    恢复对接.复制对接码 = MenuItem(恢复对接.menu, "复制对接码(Y)");
    恢复对接.恢复对接 = MenuItem(恢复对接.menu, "恢复对接(H)");
    恢复对接.删除对接 = MenuItem(恢复对接.menu, "删除对接(P)");
    恢复对接.刷新 = MenuItem(恢复对接.menu, "刷新(K)");

    专属刷新.menu = PopupMenu(this, "专属刷新");
    专属刷新.刷新 = MenuItem(专属刷新.menu, "刷新(Q)");
}

void OwnDockingPage::Wire() {
    auto onClick = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::clicked, this, action);
    };
    auto onItem = [this](QAction* item, auto action) { connect(item, &QAction::triggered, this, action); };
    auto refresh = [this] { docking::RefreshDockings(*this); };
    auto remove = [this] { docking::DeleteDocking(*this); };
    auto copyCode = [this] { docking::CopyDockingCode(*this); };

    Window().AddPageButton(Window().Design().超级按钮_专属对接, this, refresh);
    // 查找下一个1 and 查找上一个1 have no action.
    onClick(超级按钮_加入对接, [this] { docking::OpenJoinPanel(*this); });
    onClick(按钮_加入对接, [this] { docking::JoinDocking(*this); });
    onClick(按钮_加入对接取消, [this] { docking::CloseJoinPanel(*this); });
    onClick(超级按钮_删除对接, remove);
    onClick(超级按钮_专属_刷新, refresh);
    onClick(查找1, [this] { docking::FindOwnDocking(*this); });
    onItem(暂停对接.复制对接码, copyCode);
    onItem(暂停对接.暂停对接, [this] { docking::PauseDocking(*this); });
    onItem(暂停对接.删除对接, remove);
    onItem(暂停对接.刷新, refresh);
    onItem(恢复对接.复制对接码, copyCode);
    onItem(恢复对接.恢复对接, [this] { docking::ResumeDocking(*this); });
    onItem(恢复对接.删除对接, remove);
    onItem(恢复对接.刷新, refresh);
    onItem(专属刷新.刷新, refresh);

    WireRightClickMenu(Window(), 超级列表框_专属列表, [this]() -> QMenu* {
        if (SelectedCell(超级列表框_专属列表, docking::kCodeColumn).empty()) return 专属刷新.menu;
        return SelectedCell(超级列表框_专属列表, docking::kStateColumn) == docking::kPausedState
                   ? 恢复对接.menu
                   : 暂停对接.menu;
    });
}

}  // namespace lz
