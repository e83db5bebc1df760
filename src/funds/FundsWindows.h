#pragma once

namespace lz {

class MainWindow;

// Opens the money windows from the main window, each as a modal dialog: 充值 on the toolbar
// opens the recharge window, 提现 of the 资金操作 menu the withdrawal window.
void WireFundsWindows(MainWindow& window);

}  // namespace lz
