#pragma once

namespace lz {

class MainWindow;

// The withdrawal list (提现记录) and the recharge list (充值记录), each loaded whole by
// one request under the busy indication of its page.

// Reloads 超级列表框_提现明细 from tx_mx. The page shown and the keyboard focus stay as
// they are, so a window working on withdrawals can call it after each request.
void ReloadWithdrawalList(MainWindow& window);

// Menu item "提现记录": shows page 6, reloads the withdrawal list and gives the focus to
// the 明细统计 toolbar button.
void ShowWithdrawalRecords(MainWindow& window);

// Menu item "充值记录": shows page 8 and loads 超级列表框_充值记录 from cz_mx.
void ShowRechargeRecords(MainWindow& window);

// "复制订单号(F)": the 订单 cell of the selected recharge row, when it is not empty.
void CopySelectedRechargeOrder(MainWindow& window);

}  // namespace lz
