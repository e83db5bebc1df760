#pragma once

#include <QDateTime>
#include <QTreeView>
#include <optional>
#include <string>
#include <vector>

namespace lz::ui {

class ReportListModel;

struct ColumnLayout {
    std::string title;
    int width;  // 0 hides the column; it still carries data for the code
};

// A report-style list: titled columns, whole-row selection, first column left-aligned,
// the others centred. It shows the rows of a model of its own.
class ReportList : public QTreeView {
    Q_OBJECT
public:
    ReportList(const std::vector<ColumnLayout>& columns, QWidget* parent = nullptr);

    int ColumnCount() const;
    int RowCount() const;
    // Appends a row; missing cells stay empty. Returns its index. A cell shows at most
    // ShownText of its text and keeps the whole text for CellText.
    int AppendRow(const std::vector<std::string>& cells);
    // Appends many rows in one go, in their order. Returns the index of the first.
    int AppendRows(std::vector<std::vector<std::string>> rows);
    std::string CellText(int row, int column) const;
    void SetCellText(int row, int column, const std::string& text);
    // A moment a cell carries beside its text, never shown; nothing when it carries none.
    std::optional<QDateTime> CellMoment(int row, int column) const;
    void SetCellMoment(int row, int column, const QDateTime& moment);
    // A key the row carries, never shown (0 for none), and the first row that carries one
    // (-1 when none does).
    quint64 RowKey(int row) const;
    void SetRowKey(int row, quint64 key);
    int RowOfKey(quint64 key) const;
    void DeleteRow(int row);
    void DeleteAll();
    int SelectedRow() const;
    void SelectRow(int row);
    // Where the row is shown across its visible columns, in viewport coordinates; empty
    // when it is not laid out.
    QRect RowRect(int row) const;

Q_SIGNALS:
    // Right click on the list, with the row under the mouse (-1 when none).
    void RightClicked(int row);
    // A double click on a row, or Enter on the current row.
    void RowDoubleClicked(int row);
    // The menu key or Shift+F10, with the current row (-1 when none), which is selected.
    void MenuKeyPressed(int row);
    // Ctrl+C and Delete on the current row; without a receiver Ctrl+C copies the current
    // cell, as every list does.
    void CopyKeyPressed(int row);
    void DeleteKeyPressed(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int RowAt(const QPoint& point) const;
    int CurrentRow() const;

    ReportListModel* rows_;
};

}  // namespace lz::ui
