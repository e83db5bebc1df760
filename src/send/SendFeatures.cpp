#include "send/SendFeatures.h"

#include "catalogue/ProjectFavourites.h"
#include "numbers/RegionDropDowns.h"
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
    auto* page = new SendPage(window);
    window.AddFirstActivationStep([page] { FillRegionDropDown(page->组合框_地区1); });
    window.AddLoop(kSendResultLoopStart, [page] { send::SendResultWorker(*page); });
    // The 取号 page's favourites come first: its workflow is installed before this one.
    window.AddFirstActivationWorker([page] { FillSendFavourites(page->Window(), page->ProjectControls()); });
}

}  // namespace lz
