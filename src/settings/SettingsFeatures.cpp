#include "settings/SettingsFeatures.h"

#include "settings/SecurityCentre.h"

namespace lz {

void InstallSettingsFeatures(MainWindow& window) {
    WireSecurityCentre(window);
}

}  // namespace lz
