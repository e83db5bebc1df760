#include "funds/FundsFeatures.h"

#include "funds/BalanceWorker.h"
#include "funds/FundsWindows.h"
#include "window/MainWindow.h"

namespace lz {

void InstallFundsFeatures(MainWindow& window) {
    MainWindow* w = &window;
    WireFundsWindows(window);
    window.SetLoop(MainWindow::BackgroundLoop::kBalance, [w] { BalanceWorker(*w); });
}

}  // namespace lz
