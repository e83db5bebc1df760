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

    m.暂停对接.menu = PopupMenu(window, "暂停对接");
    m.暂停对接.复制对接码 = MenuItem(m.暂停对接.menu, "复制对接码");
    m.暂停对接.暂停对接 = MenuItem(m.暂停对接.menu, "暂停对接(Z)");
    m.暂停对接.删除对接 = MenuItem(m.暂停对接.menu, "删除对接(T)");
    m.暂停对接.刷新 = MenuItem(m.暂停对接.menu, "刷新(W)");

    m.恢复对接.menu = PopupMenu(window, "恢复对接");
    m.恢复对接.复制对接码 = MenuItem(m.恢复对接.menu, "复制对接码(Y)");
    m.恢复对接.恢复对接 = MenuItem(m.恢复对接.menu, "恢复对接(H)");
    m.恢复对接.删除对接 = MenuItem(m.恢复对接.menu, "删除对接(P)");
    m.恢复对接.刷新 = MenuItem(m.恢复对接.menu, "刷新(K)");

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

    m.资金明细复制.menu = PopupMenu(window, "资金明细复制");
    m.资金明细复制.复制手机号码 = MenuItem(m.资金明细复制.menu, "复制手机号码(E)");
    m.资金明细复制.复制短信内容 = MenuItem(m.资金明细复制.menu, "复制短信内容(W)");

    m.提现刷新.menu = PopupMenu(window, "提现刷新");
    m.提现刷新.刷新 = MenuItem(m.提现刷新.menu, "刷新(S)");

    m.专属刷新.menu = PopupMenu(window, "专属刷新");
    m.专属刷新.刷新 = MenuItem(m.专属刷新.menu, "刷新(Q)");

    m.公开加入专属.menu = PopupMenu(window, "公开加入专属");
    m.公开加入专属.加入专属 = MenuItem(m.公开加入专属.menu, "加入专属(J)");
    m.公开加入专属.刷新 = MenuItem(m.公开加入专属.menu, "刷新(R)");

    return m;
}

}  // namespace lz
