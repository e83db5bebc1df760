#pragma once

#include <memory>

#include "records/PagedRecordView.h"
#include "window/WorkflowPage.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 5 of 高级选择夹1, 短信明细: the user's SMS records as a paged view, with the pop-up
// menu 资金明细复制. Controls carry their design names.
class SmsRecordPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 5;

    // Builds the page and adds it to the window; searchFlag is the one the referral record
    // page holds too.
    SmsRecordPage(MainWindow& window, std::shared_ptr<RecordSearchFlag> searchFlag);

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
    struct {
        QMenu* menu;
        QAction* 复制手机号码;
        QAction* 复制短信内容;
    } 资金明细复制;

private:
    void Wire();

    std::shared_ptr<RecordSearchFlag> searchFlag_;
    std::unique_ptr<PagedRecordView> view_;
};

}  // namespace lz
