#pragma once

#include <QString>
#include <functional>

#include "window/MainWindowDesign.h"

class QWidget;

namespace lz {

namespace ui {
class ReportList;
}

// F5 anywhere on the page runs refresh.
void AddRefreshKey(QWidget* page, std::function<void()> refresh);
// Names a list that has a pop-up menu, with how the keyboard opens it and refreshes it.
void NameListWithMenu(ui::ReportList* list, const QString& name);
// How the keyboard opens a list's pop-up menu, in the words of a list's description.
QString MenuKeysText();

// What the keyboard and a screen reader get of the main window beyond its captions: names
// of the lists and the descriptions of the toolbar's menu buttons, and F5 on each page
// that has a refresh of its list.
void NameMainWindowControls(const MainWindowDesign& d);
void WireRefreshKeys(const MainWindowDesign& d);

}  // namespace lz
