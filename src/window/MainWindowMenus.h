#pragma once

class QAction;
class QMenu;
class QWidget;

namespace lz {

// The menus of the toolbar, opened under their buttons (the pages keep their own pop-up
// menus). Each menu is named after its design name; its items come in design order.
struct MainWindowMenus {
    struct {
        QMenu* menu;
        QAction* 修改密码;
        QAction* 个人信息;
        QAction* 安全设置;
    } 安全中心;
    struct {
        QMenu* menu;
        QAction* 提现;
        QAction* 提现记录;
        QAction* 充值记录;
        QAction* 短信记录;
        QAction* 推荐人奖励明细;
    } 资金操作;
};

// Creates the menus as children of the window.
MainWindowMenus BuildMainWindowMenus(QWidget* window);

// A pop-up menu named by its design name, and an item of it with the design's caption,
// whose "(X)" is its mnemonic.
QMenu* PopupMenu(QWidget* parent, const char* name);
QAction* MenuItem(QMenu* menu, const char* caption);

}  // namespace lz
