#pragma once

#include <memory>

#include "docking/SharedFindPosition.h"
#include "window/WorkflowPage.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 2 of 高级选择夹1, 专属对接: the user's own dockings, with the join panel
// 分组框_加入对接 and the pop-up menus 暂停对接, 恢复对接 and 专属刷新. The toolbar button
// 超级按钮_专属对接 shows it and reloads its list. Controls carry their design names.
class OwnDockingPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 2;

    // Builds the page and adds it to the window; findPosition is the one the public docking
    // page holds too.
    OwnDockingPage(MainWindow& window, std::shared_ptr<docking::SharedFindPosition> findPosition);

    // The row of the last keyword-find hit, shared with the public docking page.
    int& FindPosition() { return findPosition_->row; }

    QPushButton* 超级按钮_加入对接;
    QPushButton* 超级按钮_删除对接;
    QPushButton* 超级按钮_专属_刷新;
    QLineEdit* 编辑框_公开搜索1;
    QPushButton* 查找1;
    QPushButton* 查找下一个1;
    QPushButton* 查找上一个1;
    ui::ReportList* 超级列表框_专属列表;
    QProgressBar* 进度条3;
    QGroupBox* 分组框_加入对接;
    QLineEdit* 编辑框_加入对接;
    QPushButton* 按钮_加入对接;
    QPushButton* 按钮_加入对接取消;

    // Opened on an active docking.
    struct {
        QMenu* menu;
        QAction* 复制对接码;
        QAction* 暂停对接;
        QAction* 删除对接;
        QAction* 刷新;
    } 暂停对接;
    // Opened on a paused docking.
    struct {
        QMenu* menu;
        QAction* 复制对接码;
        QAction* 恢复对接;
        QAction* 删除对接;
        QAction* 刷新;
    } 恢复对接;
    // Opened where there is no docking.
    struct {
        QMenu* menu;
        QAction* 刷新;
    } 专属刷新;

private:
    void BuildControls();
    void BuildJoinPanel();
    void BuildMenus();
    void Wire();

    std::shared_ptr<docking::SharedFindPosition> findPosition_;
};

}  // namespace lz
