#include "records/FundsRecordLists.h"

#include <QPushButton>

#include "records/RecordListFill.h"
#include "records/RecordReplies.h"
#include "service/Call.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "window/BusyIndication.h"
#include "window/MainWindow.h"

namespace lz {
void ReloadWithdrawalList(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    ui::ListDeleteAll(d.超级列表框_提现明细);
    BeginBusy(window, d.进度条5);
    AppendNumberedRows(d.超级列表框_提现明细,
                       WithdrawalRows(Call("tx_mx", {.wait = ui::WithoutFreezing}).text));
    EndBusy(window, d.进度条5);
}

void ShowWithdrawalRecords(MainWindow& window) {
    window.ShowPage(MainWindowDesign::kWithdrawalRecordPage);
    ReloadWithdrawalList(window);
    ui::SetFocusTo(window.Design().超级按钮_启动服务5);
}

}  // namespace lz
