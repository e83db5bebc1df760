#include "records/FundsRecordLists.h"

#include <QPushButton>

#include "records/RecordListFill.h"
#include "records/RecordReplies.h"
#include "records/WithdrawalRecordPage.h"
#include "service/Call.h"
#include "ui/AsyncTask.h"
#include "ui/Controls.h"
#include "window/BusyIndication.h"
#include "window/MainWindow.h"

namespace lz {
void ReloadWithdrawalList(WithdrawalRecordPage& page) {
    MainWindow& window = page.Window();
    ui::ListDeleteAll(page.超级列表框_提现明细);
    BeginBusy(window, page.进度条5);
    AppendNumberedRows(page.超级列表框_提现明细,
                       WithdrawalRows(Call("tx_mx", {.wait = ui::WithoutFreezing}).text));
    EndBusy(window, page.进度条5);
}

void ShowWithdrawalRecords(WithdrawalRecordPage& page) {
    page.Window().ShowPage(&page);
    ReloadWithdrawalList(page);
    ui::SetFocusTo(page.Window().Design().超级按钮_启动服务5);
}

}  // namespace lz
