#pragma once

namespace lz {

class MainWindow;

// Receiving codes on the 取号 page: taking, releasing and copying numbers, the code poll
// and the home-province lookup, wired into the window.
void InstallNumberFeatures(MainWindow& window);

}  // namespace lz
