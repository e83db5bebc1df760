#pragma once

#include "window/MainWindowMenus.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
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
        kProjectListPage = 0,
        kBlankPage = 1,
        kTakePage = 3,
        kSendPage = 4,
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

    // Page 0: project catalogue.
    ui::ReportList* 超级列表框_项目列表_收短信;
    QLineEdit* 编辑框_项目列表_收短信_搜索项目;
    QPushButton* 按钮_项目列表_收短信_搜索;
    QPushButton* 按钮_项目列表_收短信_刷新;
    QCheckBox* 选择框_已收藏项目列表;
    QPushButton* 超级按钮1;
    QProgressBar* 进度条1;

    // Page 3: number taking.
    ui::ReportList* 超级列表框_取码_列表框;
    QComboBox* 组合框_取号_项目列表;
    QLineEdit* 编辑框1;
    QPushButton* 按钮;
    QPushButton* 按钮_取号刷新;
    QComboBox* 组合框_运营商;
    QComboBox* 组合框_地区;
    QComboBox* 组合框_卡型;
    QLineEdit* 编辑框_取号_获取数量;
    QPushButton* 按钮_取号_获取号码;
    QLineEdit* 编辑框_取号_指定;
    QPushButton* 按钮_取号_指定;
    QCheckBox* 选择框_取号_不过滤;
    QPushButton* 按钮_取号_全部加黑;
    QPushButton* 按钮_取号全部释放;
    QLabel* 透明标签_取号_状态提示;
    QLabel* 标签_读取1;

    // Page 4: send SMS.
    QComboBox* 组合框_发短信_项目列表;
    QLineEdit* 编辑框3;
    QPushButton* 按钮4;
    QPushButton* 按钮_发短信刷新;
    QComboBox* 组合框_发送号码;
    QComboBox* 组合框_运营商1;
    QComboBox* 组合框_地区1;
    QComboBox* 组合框_卡型1;
    QCheckBox* 选择框_发短信_不过滤;
    QLineEdit* 编辑框_发短信_获取号码;
    QPushButton* 按钮_发短信_获取号码;
    QLineEdit* 编辑框_发短信_指定;
    QPushButton* 按钮_发短信_指定;
    QPushButton* 按钮_发短信_复制手机号码;
    QPushButton* 按钮_发短信_全部加黑;
    QPushButton* 按钮_发短信_全部释放;
    QPlainTextEdit* 编辑框_发短信_发送内容;
    QPushButton* 按钮_发短信_提交发短信内容;
    QPlainTextEdit* 编辑框_发短信_短信内容;
    QPushButton* 按钮_发短信_复制短信;
    QLabel* 透明标签_发短信_号码所属;
    QLineEdit* 编辑框_发短信_取号时间;
    QLineEdit* 编辑框_发短信_取码状态;
    QLabel* 透明标签40;

    MainWindowMenus menus;
};

// Builds the design into the window: title, size, position, toolbar, pages, status bar
// and menus. Controls hidden by the design start hidden.
MainWindowDesign BuildMainWindowDesign(QMainWindow* window);

}  // namespace lz
