#include "ui/ReportList.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "ui/ReportListModel.h"
#include "ui/Text.h"

namespace lz::ui {
namespace {

QStringList Titles(const std::vector<ColumnLayout>& columns) {
    QStringList titles;
    for (const ColumnLayout& column : columns) titles << Q(column.title);
    return titles;
}

std::vector<Qt::Alignment> Alignments(const std::vector<ColumnLayout>& columns) {
    std::vector<Qt::Alignment> alignments;
    for (size_t i = 0; i < columns.size(); ++i) {
        alignments.push_back(i == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
    }
    return alignments;
}

}  // namespace

ReportList::ReportList(const std::vector<ColumnLayout>& columns, QWidget* parent)
    : QTreeView(parent), rows_(new ReportListModel(Titles(columns), Alignments(columns), this)) {
    setModel(rows_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i);
        setColumnWidth(column, columns[i].width);
        setColumnHidden(column, columns[i].width == 0);
    }
}

int ReportList::ColumnCount() const {
    return rows_->columnCount();
}

int ReportList::RowCount() const {
    return rows_->rowCount();
}

int ReportList::AppendRow(const std::vector<std::string>& cells) {
    return rows_->AppendRows({cells});
}

int ReportList::AppendRows(std::vector<std::vector<std::string>> rows) {
    return rows_->AppendRows(std::move(rows));
}

std::string ReportList::CellText(int row, int column) const {
    return rows_->CellText(row, column);
}

void ReportList::SetCellText(int row, int column, const std::string& text) {
    rows_->SetCellText(row, column, text);
}

std::optional<QDateTime> ReportList::CellMoment(int row, int column) const {
    return rows_->CellMoment(row, column);
}

void ReportList::SetCellMoment(int row, int column, const QDateTime& moment) {
    rows_->SetCellMoment(row, column, moment);
}

quint64 ReportList::RowKey(int row) const {
    return rows_->RowKey(row);
}

void ReportList::SetRowKey(int row, quint64 key) {
    rows_->SetRowKey(row, key);
}

int ReportList::RowOfKey(quint64 key) const {
    return rows_->RowOfKey(key);
}

void ReportList::DeleteRow(int row) {
    rows_->RemoveRow(row);
}

void ReportList::DeleteAll() {
    rows_->RemoveAll();
}

int ReportList::SelectedRow() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current)) return -1;
    return current.row();
}

void ReportList::SelectRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    const QModelIndex first = rows_->index(row, 0);
    setCurrentIndex(first);
    scrollTo(first);
}

QRect ReportList::RowRect(int row) const {
    QRect rect;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (!isColumnHidden(column)) rect |= visualRect(rows_->index(row, column));
    }
    return rect;
}

int ReportList::RowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

void ReportList::mousePressEvent(QMouseEvent* event) {
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) Q_EMIT RightClicked(RowAt(event->position().toPoint()));
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) Q_EMIT RowDoubleClicked(RowAt(event->position().toPoint()));
}

}  // namespace lz::ui
