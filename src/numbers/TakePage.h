#pragma once

#include "catalogue/ProjectFavourites.h"
#include "window/SharedText.h"
#include "window/WorkflowPage.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 3 of 高级选择夹1, 取号: the favourite to take numbers for, the filters of a take, the
// take buttons and the number list with its pop-up menu 取号功能. Controls carry their
// design names; workers reach them only through ui/Controls.h.
class TakePage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 3;

    // Builds the page, adds it to the window, wires its controls and gives the toolbar
    // button 收短信 to it.
    explicit TakePage(MainWindow& window);

    // The loop flag of bulk takes: "1" from the first activation on, or "2" while
    // 不过滤已做号码 is ticked.
    SharedText& TakeLoopFlag() { return takeLoopFlag_; }
    // The favourite drop-down with its search box, for the fill and the search of favourites.
    TakeProjectControls ProjectControls() const { return {组合框_取号_项目列表, 编辑框1}; }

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
    struct {
        QMenu* menu;
        QAction* 复制手机号码;
        QAction* 复制验证码;
        QAction* 复制全部手机号码;
        QAction* 复制短信内容;
        QAction* 再次使用号码;
        QAction* 释放号码;
        QAction* 拉黑号码;
    } 取号功能;

private:
    void Build();
    void Wire();

    SharedText takeLoopFlag_;
};

}  // namespace lz
