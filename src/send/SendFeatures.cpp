#include "send/SendFeatures.h"

#include "send/SendPageWiring.h"
#include "send/SendResultWorker.h"
#include "window/MainWindow.h"

namespace lz {

void InstallSendFeatures(MainWindow& window) {
    MainWindow* w = &window;
    send::WireSendPage(window);
    window.SetLoop(MainWindow::BackgroundLoop::kSendResult, [w] { send::SendResultWorker(*w); });
}

}  // namespace lz
