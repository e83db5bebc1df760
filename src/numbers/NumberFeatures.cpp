#include "numbers/NumberFeatures.h"

#include "catalogue/ProjectFavourites.h"
#include "numbers/AttributionWorker.h"
#include "numbers/CodePollWorker.h"
#include "numbers/RegionDropDowns.h"
#include "numbers/TakePage.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

// The design starts its loops in this order: the code poll, the send-result poll, the
// balance refresh, the home-province lookup.
constexpr int kCodePollLoopStart = 1;
constexpr int kAttributionLoopStart = 4;

}  // namespace

void InstallNumberFeatures(MainWindow& window) {
    MainWindow* w = &window;
    auto* page = new TakePage(window);
    // The window opens on this page.
    window.ShowPage(page);
    window.AddFirstActivationStep([page] {
        FillRegionDropDown(page->组合框_地区);
        page->TakeLoopFlag().Set("1");
    });
    window.AddFirstActivationWorker(
        [w, favourites = page->ProjectControls()] { FillTakeFavourites(*w, favourites); });
    window.AddLoop(kCodePollLoopStart, [page] { CodePollWorker(*page); });
    window.AddLoop(kAttributionLoopStart, [page] { AttributionWorker(*page); });
}

}  // namespace lz
