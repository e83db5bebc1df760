#include "catalogue/CatalogueFeatures.h"

#include "catalogue/ProjectListPage.h"
#include "window/MainWindow.h"

namespace lz {

void InstallCatalogueFeatures(MainWindow& window) {
    new ProjectListPage(window);
}

}  // namespace lz
