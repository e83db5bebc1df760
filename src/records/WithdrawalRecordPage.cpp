#include "records/WithdrawalRecordPage.h"

#include <QAction>
#include <QMenu>

#include "records/FundsRecordLists.h"
#include "window/DesignWidgets.h"
#include "window/MainWindow.h"
#include "window/MainWindowKeyboard.h"
#include "window/MainWindowMenus.h"
#include "window/RightClickMenus.h"

namespace lz {

WithdrawalRecordPage::WithdrawalRecordPage(MainWindow& window) : WorkflowPage(window) {
    超级列表框_提现明细 = design::List(this, "超级列表框_提现明细",
                                       {{"序号", 100},
                                        {"姓名", 100},
                                        {"账户", 150},
                                        {"金额", 100},
                                        {"申请提现时间", 230},
                                        {"处理结果", 300}},
                                       QRect(4, 6, 1009, 470));
    进度条5 = design::PageProgressBar(this, "进度条5");
    提现刷新.menu = PopupMenu(this, "提现刷新");
    提现刷新.刷新 = MenuItem(提现刷新.menu, "刷新(S)");
    window.AddPage(kPlace, this, QStringLiteral("提现记录"));

    NameListWithMenu(超级列表框_提现明细, QStringLiteral("提现记录"));
    AddRefreshKey(this, [this] { 提现刷新.刷新->trigger(); });
    WireRightClickMenu(window, 超级列表框_提现明细, [this]() -> QMenu* { return 提现刷新.menu; });
    connect(window.Design().menus.资金操作.提现记录, &QAction::triggered, this,
            [this] { ShowWithdrawalRecords(*this); });
    connect(提现刷新.刷新, &QAction::triggered, this, [this] { ShowWithdrawalRecords(*this); });
}

WithdrawalRecordPage& WithdrawalRecordsOf(const MainWindow& window) {
    return *window.findChild<WithdrawalRecordPage*>();
}

}  // namespace lz
