#pragma once

#include "window/WorkflowPage.h"

class QAction;
class QMenu;
class QProgressBar;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 6 of 高级选择夹1, 提现记录: the user's withdrawals, loaded whole by one request under
// the busy indication of the page, with the pop-up menu 提现刷新. Controls carry their
// design names.
class WithdrawalRecordPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 6;

    // Builds the page and adds it to the window.
    explicit WithdrawalRecordPage(MainWindow& window);

    ui::ReportList* 超级列表框_提现明细;
    QProgressBar* 进度条5;
    struct {
        QMenu* menu;
        QAction* 刷新;
    } 提现刷新;
};

// The window's withdrawal record page; the records workflow adds it before the funds
// workflow, whose withdrawal window reloads its list.
WithdrawalRecordPage& WithdrawalRecordsOf(const MainWindow& window);

}  // namespace lz
