#include "ui/ReportListModel.h"

#include <algorithm>

#include "ui/Text.h"

namespace lz::ui {

ReportListModel::ReportListModel(QStringList titles, std::vector<Qt::Alignment> alignments, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)), alignments_(std::move(alignments)) {}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children, so the model stays flat.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(alignments_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !Holds(index.row(), index.column())) return {};
    switch (role) {
        case Qt::DisplayRole:
            // The text is capped only here, on its way to the view; CellText returns the stored
            // one in full.
            return ShownText(rows_[index.row()].cells[index.column()]);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignments_[index.column()]);
        default:
            return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return titles_.value(section);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignments_[section]);
    return {};
}

int ReportListModel::AppendRows(std::vector<std::vector<std::string>> rows) {
    const int first = rowCount();
    // Must return before beginInsertRows, as an empty batch would give it a last index below the
    // first.
    if (rows.empty()) return first;
    const size_t columns = alignments_.size();
    // Both ends are inclusive: three rows added to five are announced as 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    for (std::vector<std::string>& cells : rows) {
        // With three columns, a row of two cells gains an empty third and a row of five loses its
        // last two.
        if (cells.size() != columns) cells.resize(columns);
        rows_.push_back(Row{std::move(cells), {}});
    }
    endInsertRows();
    return first;
}

std::string ReportListModel::CellText(int row, int column) const {
    return Holds(row, column) ? rows_[row].cells[column] : std::string();
}

void ReportListModel::SetCellText(int row, int column, std::string text) {
    if (!Holds(row, column)) return;
    // A moment held by this cell stays as it was, so a caller whose new text means another time
    // must set the moment too.
    rows_[row].cells[column] = std::move(text);
    const QModelIndex cell = index(row, column);
    Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
}

std::optional<QDateTime> ReportListModel::CellMoment(int row, int column) const {
    if (!Holds(row, column)) return std::nullopt;
    // At most one entry matches, because SetCellMoment replaces the entry of a column that already
    // has one.
    for (const Moment& moment : rows_[row].moments) {
        if (moment.column == column) return moment.moment;
    }
    return std::nullopt;
}

void ReportListModel::SetCellMoment(int row, int column, const QDateTime& moment) {
    // No dataChanged follows a new moment, since data never exposes moments to a view.
    if (!Holds(row, column)) return;
    std::vector<Moment>& moments = rows_[row].moments;
    auto held = std::find_if(moments.begin(), moments.end(),
                             [column](const Moment& m) { return m.column == column; });
    if (held != moments.end()) {
        held->moment = moment;
    } else {
        moments.push_back(Moment{column, moment});
    }
}

quint64 ReportListModel::RowKey(int row) const {
    return Holds(row, 0) ? rows_[row].key : 0;
}

void ReportListModel::SetRowKey(int row, quint64 key) {
    if (Holds(row, 0)) rows_[row].key = key;
}

int ReportListModel::RowOfKey(quint64 key) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [key](const Row& r) { return r.key == key; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void ReportListModel::RemoveRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    // Rows below move up by one, so indexes kept by callers go stale; the begin and end calls let
    // views adjust theirs.
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void ReportListModel::RemoveAll() {
    // A reset makes views drop their selection and current index along with the rows.
    beginResetModel();
    // Gives the memory back, not only the rows: a list of 20,000 rows is emptied on every reload.
    std::vector<Row>().swap(rows_);
    endResetModel();
}

bool ReportListModel::Holds(int row, int column) const {
    return row >= 0 && column >= 0 && static_cast<size_t>(row) < rows_.size() &&
           static_cast<size_t>(column) < alignments_.size();
}

}  // namespace lz::ui
