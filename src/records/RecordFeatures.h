#pragma once

namespace lz {

class MainWindow;

// The SMS, referral, recharge and withdrawal record pages, wired into the window.
void InstallRecordFeatures(MainWindow& window);

}  // namespace lz
