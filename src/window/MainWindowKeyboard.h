#pragma once

#include "window/MainWindowDesign.h"

namespace lz {

// What the keyboard and a screen reader get of the main window beyond its captions: names
// of the lists and the descriptions of the toolbar's menu buttons, and F5 on each page
// that has a refresh of its list.
void NameMainWindowControls(const MainWindowDesign& d);
void WireRefreshKeys(const MainWindowDesign& d);

}  // namespace lz
