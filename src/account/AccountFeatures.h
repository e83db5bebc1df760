#pragma once

namespace lz {

class MainWindow;

// Puts the funds and account pages into a freshly built main window: the record pages and
// their menus, the security-centre windows, the recharge, withdrawal and application windows, and the balance refresh among the loops its
// first activation starts.
void InstallAccountFeatures(MainWindow& window);

}  // namespace lz
