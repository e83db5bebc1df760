#include "catalogue/CatalogueFeatures.h"

#include "catalogue/ProjectFavourites.h"
#include "catalogue/ProjectListPage.h"
#include "window/MainWindow.h"

namespace lz {

void InstallCatalogueFeatures(MainWindow& window) {
    MainWindow* w = &window;
    new ProjectListPage(window);
    WireProjectFavourites(window);
    window.AddFirstActivationWorker([w] { FillSendFavourites(*w); });
}

}  // namespace lz
