#include "records/RechargeRecordPage.h"

#include <QAction>
#include <QMenu>

#include "records/RecordListFill.h"
#include "records/RecordReplies.h"
#include "service/Call.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "window/BusyIndication.h"
#include "window/DesignWidgets.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"
#include "window/MainWindowMenus.h"
#include "window/RightClickMenus.h"

namespace lz {
namespace {

constexpr int kRechargeOrderColumn = 1;

}  // namespace

RechargeRecordPage::RechargeRecordPage(MainWindow& window) : WorkflowPage(window) {
    超级列表框_充值记录 =
        design::List(this, "超级列表框_充值记录",
                     {{"序号", 100}, {"订单", 400}, {"充值金额", 120}, {"充值时间", 200}, {"处理结果", 170}},
                     QRect(4, 6, 1009, 470));
    进度条2 = design::PageProgressBar(this, "进度条2");
    复制订单.menu = PopupMenu(this, "复制订单");
    复制订单.复制订单号 = MenuItem(复制订单.menu, "复制订单号(F)");
    复制订单.刷新 = MenuItem(复制订单.menu, "刷新(Y)");
    window.AddPage(kPlace, this, QStringLiteral("充值记录"));

    NameListWithMenu(超级列表框_充值记录, QStringLiteral("充值记录"));
    AddRefreshKey(this, [this] { 复制订单.刷新->trigger(); });
    WireRightClickMenu(window, 超级列表框_充值记录, [this] { return 复制订单.menu; });
    connect(window.Design().menus.资金操作.充值记录, &QAction::triggered, this,
            [this] { ShowRechargeRecords(*this); });
    connect(复制订单.复制订单号, &QAction::triggered, this, [this] { CopySelectedRechargeOrder(*this); });
    connect(复制订单.刷新, &QAction::triggered, this, [this] { ShowRechargeRecords(*this); });
}

void ShowRechargeRecords(RechargeRecordPage& page) {
    MainWindow& window = page.Window();
    window.ShowPage(&page);
    ui::ListDeleteAll(page.超级列表框_充值记录);
    BeginBusy(window, page.进度条2);
    AppendNumberedRows(page.超级列表框_充值记录,
                       RechargeRows(Call("cz_mx", {.wait = ui::WithoutFreezing}).text));
    EndBusy(window, page.进度条2);
}

void CopySelectedRechargeOrder(const RechargeRecordPage& page) {
    ui::ReportList* list = page.超级列表框_充值记录;
    const std::string order = ui::ListCell(list, ui::ListSelectedRow(list), kRechargeOrderColumn);
    if (!order.empty()) ui::SetClipboardText(order);
}

}  // namespace lz
