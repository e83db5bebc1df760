#include "docking/DockingFeatures.h"

#include <memory>

#include "docking/OwnDockingPage.h"
#include "docking/PublicDockingPage.h"
#include "docking/SharedFindPosition.h"
#include "window/MainWindow.h"

namespace lz {

void InstallDockingFeatures(MainWindow& window) {
    // One find position for both pages.
    auto findPosition = std::make_shared<docking::SharedFindPosition>();
    new OwnDockingPage(window, findPosition);
    new PublicDockingPage(window, findPosition);
}

}  // namespace lz
