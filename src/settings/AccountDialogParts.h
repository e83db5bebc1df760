#pragma once

#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lz {

// What the three account settings windows share: their rows of caption and control, the
// combo box that shows the current security question, and how a box's text is cleaned.

inline constexpr int kDialogRowHeight = 34;

// A caption on the left of row `row` and the box beside it, named by the design.
QLineEdit* AddDialogEdit(QWidget* dialog, const char* name, const char* caption, int row, int captionWidth,
                         int boxWidth);
QComboBox* AddDialogCombo(QWidget* dialog, const char* name, const char* caption, int row, int captionWidth,
                          int boxWidth);
// The "确定" button, below the rows, in line with the boxes.
QPushButton* AddDialogSaveButton(QWidget* dialog, const char* name, int row, int captionWidth);

// Empties the combo box and shows the question as its only, selected item.
void ShowOnlyQuestion(QComboBox* combo, const std::string& question);

// The box's text without its half- and full-width spaces; the box keeps what was typed.
std::string SpacelessText(QLineEdit* box);

// Whether the server accepted a change: its reply contains "成功" anywhere.
bool ChangeAccepted(const std::string& reply);

// The message box of these windows, with a server text cut to a readable length.
void TellUser(const std::string& text, QWidget* dialog);

}  // namespace lz
