#pragma once

#include <memory>

#include "records/PagedRecordView.h"
#include "window/WorkflowPage.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace lz {

namespace ui {
class ReportList;
}

class MainWindow;

// Page 7 of 高级选择夹1, 推荐人明细: the rewards for users the user has recommended, as a
// paged view; its list has no pop-up menu. Controls carry their design names.
class ReferralRecordPage : public WorkflowPage {
    Q_OBJECT
public:
    static constexpr int kPlace = 7;

    // Builds the page and adds it to the window; searchFlag is the one the SMS record page
    // holds too.
    ReferralRecordPage(MainWindow& window, std::shared_ptr<RecordSearchFlag> searchFlag);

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

private:
    std::shared_ptr<RecordSearchFlag> searchFlag_;
    std::unique_ptr<PagedRecordView> view_;
};

}  // namespace lz
