#pragma once

namespace lz {

class MainWindow;

// Recharge, withdrawal and the balance in the status bar, wired into the window.
void InstallFundsFeatures(MainWindow& window);

}  // namespace lz
