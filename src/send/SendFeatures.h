#pragma once

namespace lz {

class MainWindow;

// The 发短信 page and the follow-up of a sent text, wired into the window.
void InstallSendFeatures(MainWindow& window);

}  // namespace lz
