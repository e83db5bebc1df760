#include "window/MainWindowDesign.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>

#include "ui/PartedStatusBar.h"
#include "window/DesignWidgets.h"
#include "window/MainWindowKeyboard.h"

namespace lz {
namespace {

constexpr QSize kWindowSize(1031, 648);
constexpr QPoint kWindowPosition(50, 50);

QPushButton* ToolbarButton(QWidget* bar, const char* name, const char* caption, int x) {
    return design::Button(bar, name, caption, QRect(x, 3, 92, 73));
}

void BuildToolbar(QWidget* central, MainWindowDesign& d) {
    d.超级按钮_收短信 = ToolbarButton(central, "超级按钮_收短信", "收短信", 1);
    d.超级按钮_发短信 = ToolbarButton(central, "超级按钮_发短信", "发短信", 94);
    d.超级按钮_项目列表 = ToolbarButton(central, "超级按钮_项目列表", "项目列表", 187);
    d.超级按钮_专属对接 = ToolbarButton(central, "超级按钮_专属对接", "专属对接", 280);
    d.超级按钮_公开对接 = ToolbarButton(central, "超级按钮_公开对接", "公开专属", 373);
    d.超级按钮_安全中心 = ToolbarButton(central, "超级按钮_安全中心", "安全中心", 466);
    d.超级按钮_启动服务5 = ToolbarButton(central, "超级按钮_启动服务5", "明细统计", 559);
    d.超级按钮_启动服务1 = ToolbarButton(central, "超级按钮_启动服务1", "充值", 652);
    d.超级按钮_启动服务7 = ToolbarButton(central, "超级按钮_启动服务7", "客服中心", 745);
    d.超级按钮_开发者说明 = ToolbarButton(central, "超级按钮_开发者说明", "开发者API", 838);
    d.超级按钮_启动服务6 = ToolbarButton(central, "超级按钮_启动服务6", "退出", 932);
}

void BuildPageControl(QWidget* central, MainWindowDesign& d) {
    d.高级选择夹1 = new QTabWidget(central);
    d.高级选择夹1->setObjectName(QStringLiteral("高级选择夹1"));
    d.高级选择夹1->setGeometry(1, 77, 1023, 510);
}

}  // namespace

MainWindowDesign BuildMainWindowDesign(QMainWindow* window) {
    MainWindowDesign d{};
    window->setWindowTitle(QStringLiteral("澜泽通用户端"));
    window->setFixedSize(kWindowSize);
    window->move(kWindowPosition);

    auto* central = new QWidget(window);
    BuildToolbar(central, d);
    BuildPageControl(central, d);
    window->setCentralWidget(central);

    d.状态条1 = new ui::PartedStatusBar({180, 150, 180, 100, 420}, window);
    d.状态条1->setObjectName(QStringLiteral("状态条1"));
    window->setStatusBar(d.状态条1);

    d.menus = BuildMainWindowMenus(window);
    DescribeToolbarMenuButtons(d);
    return d;
}

}  // namespace lz
