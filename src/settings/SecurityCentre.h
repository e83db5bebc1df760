#pragma once

namespace lz {

class MainWindow;

// The items of the 安全中心 menu, each opening its account settings window as a modal
// dialog over the main window.
void WireSecurityCentre(MainWindow& window);

}  // namespace lz
