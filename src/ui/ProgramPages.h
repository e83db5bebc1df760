#pragma once

class QTabWidget;

namespace lz::ui {

// Makes the pages of a tab widget change only when the program says so: no page headers
// to click, and the keyboard's page switching (Ctrl+Tab, Ctrl+Shift+Tab) does nothing, so
// no page is reached without the reload its own way in does.
void LeavePageChoiceToTheProgram(QTabWidget* pages);

}  // namespace lz::ui
