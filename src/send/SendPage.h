#pragma once

namespace lz {

class MainWindow;

namespace send {

// Connects the controls of the 发短信 page to their actions.
void WireSendPage(MainWindow& window);

}  // namespace send
}  // namespace lz
