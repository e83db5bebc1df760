#pragma once

namespace lz {

class WithdrawalRecordPage;

// The withdrawal list (提现记录), loaded whole by one request under the busy indication of
// its page.

// Reloads 超级列表框_提现明细 from tx_mx. The page shown and the keyboard focus stay as
// they are, so a window working on withdrawals can call it after each request.
void ReloadWithdrawalList(WithdrawalRecordPage& page);

// Menu items "提现记录" and "刷新(S)": shows the page, reloads the withdrawal list and gives
// the focus to the 明细统计 toolbar button.
void ShowWithdrawalRecords(WithdrawalRecordPage& page);

}  // namespace lz
