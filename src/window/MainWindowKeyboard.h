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

// What a screen reader gets of the toolbar beyond its captions: what the two menu buttons
// open.
void DescribeToolbarMenuButtons(const MainWindowDesign& d);

}  // namespace lz
