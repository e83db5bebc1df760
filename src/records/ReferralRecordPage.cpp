#include "records/ReferralRecordPage.h"

#include <QAction>
#include <QPushButton>

#include "records/PagedViewLayout.h"
#include "ui/Accessibility.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"

namespace lz {

ReferralRecordPage::ReferralRecordPage(MainWindow& window, std::shared_ptr<RecordSearchFlag> searchFlag)
    : WorkflowPage(window), searchFlag_(std::move(searchFlag)) {
    const PagedView v =
        PlacePagedView(this,
                       {"超级列表框_推荐人明细", "透明标签32_推荐人", "透明标签34_推荐人", "推荐收入：",
                        "编辑框_推荐人明细_搜索", "按钮_推荐人明细_搜索", "超级按钮_推荐人明细_刷新",
                        "超级按钮_推荐人明细_首页", "超级按钮_推荐人明细_上一页", "透明标签_推荐人明细_页数",
                        "超级按钮_推荐人明细_下一页", "超级按钮_推荐人明细_尾页", "进度条6"},
                       {{"序号", 90},
                        {"项目ID", 90},
                        {"名称", 200},
                        {"手机号码", 130},
                        {"价格", 50},
                        {"时间", 130},
                        {"短信内容", 300}});
    超级列表框_推荐人明细 = v.list;
    透明标签32_推荐人 = v.count;
    透明标签34_推荐人 = v.total;
    编辑框_推荐人明细_搜索 = v.search;
    按钮_推荐人明细_搜索 = v.searchButton;
    超级按钮_推荐人明细_刷新 = v.refresh;
    超级按钮_推荐人明细_首页 = v.first;
    超级按钮_推荐人明细_上一页 = v.previous;
    透明标签_推荐人明细_页数 = v.pageLabel;
    超级按钮_推荐人明细_下一页 = v.next;
    超级按钮_推荐人明细_尾页 = v.last;
    进度条6 = v.progress;
    window.AddPage(kPlace, this, QStringLiteral("推荐人明细"));

    // The one record list without a menu.
    ui::NameControl(超级列表框_推荐人明细, QStringLiteral("推荐人明细"), QStringLiteral("F5刷新"));
    AddRefreshKey(this, [this] { 超级按钮_推荐人明细_刷新->click(); });
    view_ = std::make_unique<PagedRecordView>(window, v, PagedRecordView::Methods{"tj_mx", "tj_mx_s"},
                                              *searchFlag_);
    view_->WireButtons(this);
    connect(window.Design().menus.资金操作.推荐人奖励明细, &QAction::triggered, this,
            [this] { view_->ShowAndRefresh(this); });
}

}  // namespace lz
