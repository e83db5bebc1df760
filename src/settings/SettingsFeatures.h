#pragma once

namespace lz {

class MainWindow;

// The 安全中心 menu's account settings windows, wired into the window.
void InstallSettingsFeatures(MainWindow& window);

}  // namespace lz
