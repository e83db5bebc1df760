#include "window/MainWindowMenus.h"

#include <QAction>
#include <QMenu>

#include "ui/Accessibility.h"

namespace lz {

QMenu* PopupMenu(QWidget* parent, const char* name) {
    auto* menu = new QMenu(QString::fromUtf8(name), parent);
    menu->setObjectName(QString::fromUtf8(name));
    // A screen reader names an opening menu by its accessible name, not by its title.
    ui::NameControl(menu, QString::fromUtf8(name));
    return menu;
}

QAction* MenuItem(QMenu* menu, const char* caption) {
    return menu->addAction(ui::WithMnemonic(QString::fromUtf8(caption)));
}

MainWindowMenus BuildMainWindowMenus(QWidget* window) {
    MainWindowMenus m;

    m.安全中心.menu = PopupMenu(window, "安全中心");
    m.安全中心.修改密码 = MenuItem(m.安全中心.menu, "修改密码");
    m.安全中心.个人信息 = MenuItem(m.安全中心.menu, "个人信息");
    m.安全中心.安全设置 = MenuItem(m.安全中心.menu, "安全设置");

    m.资金操作.menu = PopupMenu(window, "资金操作");
    m.资金操作.提现 = MenuItem(m.资金操作.menu, "提现");
    m.资金操作.提现记录 = MenuItem(m.资金操作.menu, "提现记录");
    m.资金操作.充值记录 = MenuItem(m.资金操作.menu, "充值记录");
    m.资金操作.短信记录 = MenuItem(m.资金操作.menu, "短信记录");
    m.资金操作.推荐人奖励明细 = MenuItem(m.资金操作.menu, "推荐人奖励明细");

    return m;
}

}  // namespace lz
