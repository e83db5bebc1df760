#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

namespace lz::ui {

// The rows of a report list as the program's own texts. A cell shows at most ShownText of
// its text (cut when shown, never when stored), so the code reads back the whole text.
// Alignment belongs to the column.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportListModel(QStringList titles, std::vector<Qt::Alignment> alignments, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Appends rows in one insertion; missing cells stay empty, cells past the last column are
    // dropped. Returns the index of the first of them.
    int AppendRows(std::vector<std::vector<std::string>> rows);
    // Rows or columns outside the list read as empty and ignore writes.
    std::string CellText(int row, int column) const;
    void SetCellText(int row, int column, std::string text);
    std::optional<QDateTime> CellMoment(int row, int column) const;
    void SetCellMoment(int row, int column, const QDateTime& moment);
    // A key a row carries, never shown (0 for none): code that must find a row again after
    // the list has changed finds it by its key, not by an index or a text.
    quint64 RowKey(int row) const;
    void SetRowKey(int row, quint64 key);
    // The first row carrying key, -1 when none does.
    int RowOfKey(quint64 key) const;
    void RemoveRow(int row);
    void RemoveAll();

private:
    struct Moment {
        int column;
        QDateTime moment;
    };
    struct Row {
        std::vector<std::string> cells;
        // Few cells carry one; most rows have none.
        std::vector<Moment> moments;
        quint64 key = 0;
    };

    bool Holds(int row, int column) const;

    const QStringList titles_;
    const std::vector<Qt::Alignment> alignments_;
    std::vector<Row> rows_;
};

}  // namespace lz::ui
