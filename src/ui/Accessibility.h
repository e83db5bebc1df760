#pragma once

#include <QString>

class QLabel;
class QMenu;
class QWidget;

namespace lz::ui {

class ReportList;

// What a screen reader and the keyboard get of the windows: names in the user's words,
// captions tied to their boxes, mnemonics and menus opened from the keyboard.

// The name a caption gives the control beside it: the caption without its closing colon
// and the spaces that align it ("密  码：" names "密码").
QString NameOfCaption(const QString& caption);

// Ties a caption to the control beside it: the label becomes its buddy and names it.
void TieCaption(QLabel* caption, QWidget* control);

// Names a control that has no caption of its own; the description says what the name
// alone does not.
void NameControl(QWidget* control, const QString& name, const QString& description = QString());

// A caption ending in "(X)" gets X as its mnemonic ("刷新(R)" shows the same text, with
// Alt+R pressing the button or R choosing the menu item). Other captions stay as they are.
QString WithMnemonic(const QString& caption);
// The caption as shown, without the mnemonic's marker.
QString ShownCaption(const QString& text);

// Drop-downs tell a screen reader what they choose (their name) apart from what is chosen
// (their value), and every window shows its keyboard focus from the moment it opens.
// Called once after the application object exists.
void InstallAccessibility();

// Tells the accessibility bus that a list cell's text changed, so that a screen reader can
// speak a code as it arrives.
void AnnounceCellChange(ReportList* list, int row, int column);

// A button's menu: at the mouse pointer when the pointer pressed the button, under the
// button when the keyboard did.
void PopupMenuUnder(QMenu* menu, QWidget* button);
// A list's menu opened from the keyboard: at the list's current row.
void PopupMenuAtCurrentRow(QMenu* menu, ReportList* list);

}  // namespace lz::ui
