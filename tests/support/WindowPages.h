#pragma once

#include "catalogue/CatalogueFeatures.h"
#include "docking/DockingFeatures.h"
#include "funds/FundsFeatures.h"
#include "numbers/NumberFeatures.h"
#include "records/RecordFeatures.h"
#include "send/SendFeatures.h"
#include "settings/SettingsFeatures.h"
#include "window/MainWindow.h"

namespace lz::test {

// The pages the window tests work on: the catalogue and the number, send and docking pages.
// The record, funds and settings pages, with the balance loop, are left to their own
// tests, so that a number test sees no request it did not cause.
inline void InstallNumberPages(MainWindow& window) {
    InstallCatalogueFeatures(window);
    InstallNumberFeatures(window);
    InstallSendFeatures(window);
    InstallDockingFeatures(window);
}

// The record, settings and funds pages with the balance loop, on top of the number pages.
inline void InstallAccountPages(MainWindow& window) {
    InstallRecordFeatures(window);
    InstallSettingsFeatures(window);
    InstallFundsFeatures(window);
}

}  // namespace lz::test
