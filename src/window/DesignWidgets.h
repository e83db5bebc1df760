#pragma once

#include <QRect>
#include <string>
#include <vector>

#include "ui/ReportList.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace lz::design {

// Controls placed the way a window design places them: at a fixed position on their
// parent, with the design's name as object name (tests and tools find them by it) and
// the design's caption. An empty name leaves a decorative control unnamed. A caption's
// "(X)" is its mnemonic; multi-line boxes pass Tab on to the next control.

QPushButton* Button(QWidget* parent, const char* name, const std::string& caption, QRect geometry);
QLabel* Label(QWidget* parent, const char* name, const std::string& caption, QRect geometry);
// A caption beside a control: tied to it as its buddy, it gives the control its name.
QLabel* CaptionFor(QWidget* control, const std::string& caption, QRect geometry);
QLineEdit* Edit(QWidget* parent, const char* name, const std::string& text, QRect geometry);
QPlainTextEdit* MultiLineEdit(QWidget* parent, const char* name, QRect geometry);
QCheckBox* CheckBox(QWidget* parent, const char* name, const std::string& caption, QRect geometry);
// A drop-down list with its design entries; entry 0 is selected.
QComboBox* DropDown(QWidget* parent, const char* name, const std::vector<std::string>& entries,
                    QRect geometry);
ui::ReportList* List(QWidget* parent, const char* name, const std::vector<ui::ColumnLayout>& columns,
                     QRect geometry);
// A page's progress bar: range 0 to 100, hidden, drawn above the page's list.
QProgressBar* PageProgressBar(QWidget* page, const char* name);

}  // namespace lz::design
