#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace lz::ui {

class ReportList;
class PartedStatusBar;

// Single control operations, callable from any thread. From a worker each one is carried
// out on the window thread and is atomic by itself; nothing groups several of them. A
// control that no longer exists reads as empty and ignores writes, and so does a row or
// column past the end of a list. What a control shows of a text is capped (ShownText);
// list cells keep the whole text for ListCell.

// A moment that a list cell carries beside its text: the list shows the text, the code
// measures time on the moment (a local time text can name two moments).
struct CellMoment {
    int column;
    QDateTime moment;
};

int ListRowCount(ReportList* list);
// A row's key (ReportList::RowKey) is given with the row, so that no operation can come
// between the row and its key.
int ListAppendRow(ReportList* list, const std::vector<std::string>& cells,
                  const std::optional<CellMoment>& moment = std::nullopt, quint64 key = 0);
// Appends all rows in one operation, in their order: nothing comes between them. Returns
// the index of the first (the row count when there are none).
int ListAppendRows(ReportList* list, std::vector<std::vector<std::string>> rows);
std::string ListCell(ReportList* list, int row, int column);
void ListSetCell(ReportList* list, int row, int column, const std::string& text);
// Rows found by the key they carry, never shown (0 for none): an index or a text names
// another row once the list has changed. A look-up and what follows it are one operation
// only inside one OnWindowThread call.
quint64 ListRowKey(ReportList* list, int row);
void ListSetRowKey(ReportList* list, int row, quint64 key);
// The row carrying key now; -1 when none does.
int ListRowOfKey(ReportList* list, quint64 key);
// Text and moment of one cell, written together.
void ListSetCell(ReportList* list, int row, int column, const std::string& text, const QDateTime& moment);
std::optional<QDateTime> ListCellMoment(ReportList* list, int row, int column);
void ListDeleteRow(ReportList* list, int row);
void ListDeleteAll(ReportList* list);
int ListSelectedRow(ReportList* list);
void ListSelectRow(ReportList* list, int row);

void ComboClear(QComboBox* combo);
void ComboAdd(QComboBox* combo, const std::string& text, std::optional<int> data = std::nullopt);
std::string ComboSelectedText(QComboBox* combo);
int ComboSelectedIndex(QComboBox* combo);
// A selection made by the program raises no user-choice event (handlers listen to
// QComboBox::activated, which only the user triggers).
void ComboSelect(QComboBox* combo, int index);
int ComboCount(QComboBox* combo);

std::string EditText(QLineEdit* edit);
void SetEditText(QLineEdit* edit, const std::string& text);
// For a box whose text the user may send back as it stands: it holds the whole text,
// uncapped and beyond the box's usual length limit, so that an unchanged box sends what
// it was given.
void SetEditTextWhole(QLineEdit* edit, const std::string& text);
std::string EditText(QPlainTextEdit* edit);
void SetEditText(QPlainTextEdit* edit, const std::string& text);

std::string LabelText(QLabel* label);
void SetLabelText(QLabel* label, const std::string& text);
void SetStatusPart(PartedStatusBar* bar, int part, const std::string& text);

void SetProgress(QProgressBar* bar, int position);
void SetControlVisible(QWidget* widget, bool visible);
void SetControlEnabled(QWidget* widget, bool enabled);
bool IsChecked(QAbstractButton* box);
void SetFocusTo(QWidget* widget);
// Shows an image given as encoded bytes (PNG and the like); undecodable bytes clear it.
void SetPicture(QLabel* picture, const std::string& bytes);

void SetClipboardText(const std::string& text);
std::string ClipboardText();
void PopupMenuAtCursor(QMenu* menu);

}  // namespace lz::ui
