#include "funds/FundsFeatures.h"

#include "funds/BalanceWorker.h"
#include "funds/FundsWindows.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

// The design starts its loops in this order: the code poll, the send-result poll, the
// balance refresh, the home-province lookup.
constexpr int kBalanceLoopStart = 3;

}  // namespace

void InstallFundsFeatures(MainWindow& window) {
    MainWindow* w = &window;
    WireFundsWindows(window);
    window.AddLoop(kBalanceLoopStart, [w] { BalanceWorker(*w); });
}

}  // namespace lz
