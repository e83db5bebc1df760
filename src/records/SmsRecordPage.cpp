#include "records/SmsRecordPage.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "records/PagedViewLayout.h"
#include "ui/Controls.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"
#include "window/MainWindowMenus.h"
#include "window/RightClickMenus.h"

namespace lz {
namespace {

constexpr int kSmsNumberColumn = 3;
constexpr int kSmsTextColumn = 6;

// Copies a cell of the selected SMS record, when that row is a record.
void CopySmsRecordCell(const SmsRecordPage& page, int column) {
    ui::ReportList* list = page.超级列表框_短信明细;
    const int row = ui::ListSelectedRow(list);
    if (ui::ListCell(list, row, 0).empty()) return;
    ui::SetClipboardText(ui::ListCell(list, row, column));
}

}  // namespace

SmsRecordPage::SmsRecordPage(MainWindow& window, std::shared_ptr<RecordSearchFlag> searchFlag)
    : WorkflowPage(window), searchFlag_(std::move(searchFlag)) {
    const PagedView v = PlacePagedView(
        this,
        {"超级列表框_短信明细", "透明标签32", "透明标签34", "总消费：", "编辑框_短信明细_搜索",
         "按钮_短信明细_搜索", "超级按钮_短信明细_刷新", "超级按钮_短信明细_首页", "超级按钮_短信明细_上一页",
         "透明标签_短信明细_页数", "超级按钮_短信明细_下一页", "超级按钮_短信明细_尾页", "进度条4"},
        {{"序号", 100},
         {"项目ID", 100},
         {"名称", 200},
         {"手机号码", 100},
         {"价格", 50},
         {"时间", 130},
         {"短信内容", 300}});
    超级列表框_短信明细 = v.list;
    透明标签32 = v.count;
    透明标签34 = v.total;
    编辑框_短信明细_搜索 = v.search;
    按钮_短信明细_搜索 = v.searchButton;
    超级按钮_短信明细_刷新 = v.refresh;
    超级按钮_短信明细_首页 = v.first;
    超级按钮_短信明细_上一页 = v.previous;
    透明标签_短信明细_页数 = v.pageLabel;
    超级按钮_短信明细_下一页 = v.next;
    超级按钮_短信明细_尾页 = v.last;
    进度条4 = v.progress;
    资金明细复制.menu = PopupMenu(this, "资金明细复制");
    资金明细复制.复制手机号码 = MenuItem(资金明细复制.menu, "复制手机号码(E)");
    资金明细复制.复制短信内容 = MenuItem(资金明细复制.menu, "复制短信内容(W)");
    window.AddPage(kPlace, this, QStringLiteral("短信明细"));

    NameListWithMenu(超级列表框_短信明细, QStringLiteral("短信明细"));
    AddRefreshKey(this, [this] { 超级按钮_短信明细_刷新->click(); });
    view_ = std::make_unique<PagedRecordView>(window, v, PagedRecordView::Methods{"yh_mx", "yh_mx_s"},
                                              *searchFlag_);
    Wire();
}

void SmsRecordPage::Wire() {
    view_->WireButtons(this);
    connect(Window().Design().menus.资金操作.短信记录, &QAction::triggered, this,
            [this] { view_->ShowAndRefresh(this); });
    connect(资金明细复制.复制手机号码, &QAction::triggered, this,
            [this] { CopySmsRecordCell(*this, kSmsNumberColumn); });
    connect(资金明细复制.复制短信内容, &QAction::triggered, this,
            [this] { CopySmsRecordCell(*this, kSmsTextColumn); });
    WireRightClickMenu(Window(), 超级列表框_短信明细, [this]() -> QMenu* {
        return SelectedCell(超级列表框_短信明细, 0).empty() ? nullptr : 资金明细复制.menu;
    });
}

}  // namespace lz
