#pragma once

#include <memory>

#include "docking/SharedFindPosition.h"
#include "window/WorkflowPage.h"

class QAction;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 9 of 高级选择夹1, 公开专属: dockings that vendors have made public, with the pop-up
// menu 公开加入专属. The toolbar button 超级按钮_公开对接 shows it and loads its list in the
// background. Controls carry their design names.
class PublicDockingPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 9;

    // Builds the page and adds it to the window; findPosition is the one the own docking
    // page holds too.
    PublicDockingPage(MainWindow& window, std::shared_ptr<docking::SharedFindPosition> findPosition);

    // The row of the last keyword-find hit, shared with the own docking page.
    int& FindPosition() { return findPosition_->row; }

    QLineEdit* 编辑框_公开搜索;
    QPushButton* 查找;
    QPushButton* 查找下一个;
    QPushButton* 查找上一个;
    ui::ReportList* 超级列表框_公开专属列表;
    QProgressBar* 进度条7;

    struct {
        QMenu* menu;
        QAction* 加入专属;
        QAction* 刷新;
    } 公开加入专属;

private:
    void Wire();

    std::shared_ptr<docking::SharedFindPosition> findPosition_;
};

}  // namespace lz
