#include "send/SendFeatures.h"

#include "send/SendPage.h"
#include "send/SendResultWorker.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

// The design starts its loops in this order: the code poll, the send-result poll, the
// balance refresh, the home-province lookup.
constexpr int kSendResultLoopStart = 2;

}  // namespace

void InstallSendFeatures(MainWindow& window) {
    MainWindow* w = &window;
    send::WireSendPage(window);
    window.AddLoop(kSendResultLoopStart, [w] { send::SendResultWorker(*w); });
}

}  // namespace lz
