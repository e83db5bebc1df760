#pragma once

#include "window/MainWindowMenus.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace lz {

namespace ui {
class PartedStatusBar;
class ReportList;
}  // namespace ui

// Every control of the main window by its design name. The pointers are set once when the
// window is built and never change, so any thread may read them; workers touch the
// controls themselves only through ui/Controls.h.
struct MainWindowDesign {
    // Pages of 高级选择夹1, by index.
    enum Page {
        kBlankPage = 1,
        kOwnDockingPage = 2,
        kSmsRecordPage = 5,
        kWithdrawalRecordPage = 6,
        kReferralRecordPage = 7,
        kRechargeRecordPage = 8,
        kPublicDockingPage = 9,
    };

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

    // Page 2: own dockings.
    ui::ReportList* 超级列表框_专属列表;
    QPushButton* 超级按钮_加入对接;
    QPushButton* 超级按钮_删除对接;
    QPushButton* 超级按钮_专属_刷新;
    QLineEdit* 编辑框_公开搜索1;
    QPushButton* 查找1;
    QPushButton* 查找下一个1;
    QPushButton* 查找上一个1;
    QGroupBox* 分组框_加入对接;
    QLineEdit* 编辑框_加入对接;
    QPushButton* 按钮_加入对接;
    QPushButton* 按钮_加入对接取消;
    QProgressBar* 进度条3;

    // Page 5: SMS records.
    ui::ReportList* 超级列表框_短信明细;
    QLabel* 透明标签32;
    QLabel* 透明标签34;
    QLineEdit* 编辑框_短信明细_搜索;
    QPushButton* 按钮_短信明细_搜索;
    QPushButton* 超级按钮_短信明细_刷新;
    QPushButton* 超级按钮_短信明细_首页;
    QPushButton* 超级按钮_短信明细_上一页;
    QLabel* 透明标签_短信明细_页数;
    QPushButton* 超级按钮_短信明细_下一页;
    QPushButton* 超级按钮_短信明细_尾页;
    QProgressBar* 进度条4;

    // Page 6: withdrawal records.
    ui::ReportList* 超级列表框_提现明细;
    QProgressBar* 进度条5;

    // Page 7: referral rewards.
    ui::ReportList* 超级列表框_推荐人明细;
    QLabel* 透明标签32_推荐人;
    QLabel* 透明标签34_推荐人;
    QLineEdit* 编辑框_推荐人明细_搜索;
    QPushButton* 按钮_推荐人明细_搜索;
    QPushButton* 超级按钮_推荐人明细_刷新;
    QPushButton* 超级按钮_推荐人明细_首页;
    QPushButton* 超级按钮_推荐人明细_上一页;
    QLabel* 透明标签_推荐人明细_页数;
    QPushButton* 超级按钮_推荐人明细_下一页;
    QPushButton* 超级按钮_推荐人明细_尾页;
    QProgressBar* 进度条6;

    // Page 9: public dockings.
    ui::ReportList* 超级列表框_公开专属列表;
    QLineEdit* 编辑框_公开搜索;
    QPushButton* 查找;
    QPushButton* 查找下一个;
    QPushButton* 查找上一个;
    QProgressBar* 进度条7;

    MainWindowMenus menus;
};

// Builds the design into the window: title, size, position, toolbar, pages, status bar
// and menus. Controls hidden by the design start hidden.
MainWindowDesign BuildMainWindowDesign(QMainWindow* window);

}  // namespace lz
