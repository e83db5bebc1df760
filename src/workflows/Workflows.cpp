#include "workflows/Workflows.h"

#include "catalogue/CatalogueFeatures.h"
#include "docking/DockingFeatures.h"
#include "funds/FundsFeatures.h"
#include "numbers/NumberFeatures.h"
#include "records/RecordFeatures.h"
#include "send/SendFeatures.h"
#include "settings/SettingsFeatures.h"

namespace lz {

void InstallWorkflows(MainWindow& window) {
    InstallCatalogueFeatures(window);
    InstallNumberFeatures(window);
    InstallSendFeatures(window);
    InstallDockingFeatures(window);
    InstallRecordFeatures(window);
    InstallSettingsFeatures(window);
    InstallFundsFeatures(window);
}

}  // namespace lz
