#pragma once

#include "window/MainWindowMenus.h"

class QMainWindow;
class QPushButton;
class QTabWidget;

namespace lz {

namespace ui {
class PartedStatusBar;
}

// The shell's controls by their design names: the toolbar, the page control, the status bar
// and the toolbar's two menus; each page's controls are its workflow's. The pointers are
// set once when the window is built and never change, so any thread may read them;
// workers touch the controls themselves only through ui/Controls.h.
struct MainWindowDesign {
    // Toolbar.
    QPushButton* 超级按钮_收短信;
    QPushButton* 超级按钮_发短信;
    QPushButton* 超级按钮_项目列表;
    QPushButton* 超级按钮_专属对接;
    QPushButton* 超级按钮_公开对接;
    QPushButton* 超级按钮_安全中心;
    QPushButton* 超级按钮_启动服务5;
    QPushButton* 超级按钮_启动服务1;
    QPushButton* 超级按钮_启动服务7;
    QPushButton* 超级按钮_开发者说明;
    QPushButton* 超级按钮_启动服务6;

    QTabWidget* 高级选择夹1;
    ui::PartedStatusBar* 状态条1;

    MainWindowMenus menus;
};

// Builds the design into the window: title, size, position, toolbar, the page control
// (without pages), status bar and the toolbar's menus.
MainWindowDesign BuildMainWindowDesign(QMainWindow* window);

}  // namespace lz
