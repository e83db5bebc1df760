/*
 * Connects the account pages and windows to the main window, then gives it the balance loop.
 */
#include "account/AccountFeatures.h"

#include "account/BalanceWorker.h"
#include "account/FundsWindows.h"
#include "account/RecordPages.h"
#include "account/SecurityCentre.h"
#include "main/MainWindow.h"

namespace lz {

void InstallAccountFeatures(MainWindow& window) {
    WireRecordPages(window);
    WireSecurityCentre(window);
    WireFundsWindows(window);
    // The loop holds the window by reference, so the window must outlive it.
    window.SetBalanceLoop([&window] { BalanceWorker(window); });
}

}  // namespace lz
