#include "ui/ReportList.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

#include "ui/Accessibility.h"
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
    // The model is set before the widths, because the header has no sections to size or hide until
    // it knows the columns.
    setModel(rows_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view take one row's height for all instead of measuring each, which matters for
    // long lists.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i);
        setColumnWidth(column, columns[i].width);
        // Widths of 120 and 0 show column 0 and hide column 1, whose text CellText still returns.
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
    const bool changed = row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount() &&
                         rows_->CellText(row, column) != text;
    rows_->SetCellText(row, column, text);
    if (changed) AnnounceCellChange(this, row, column);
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
    // The current index can remain after its row is deselected, so being current is not enough to
    // count as selected.
    if (!current.isValid() || !selectionModel()->isSelected(current)) return -1;
    return current.row();
}

void ReportList::SelectRow(int row) {
    // A row outside the list leaves the present selection as it is.
    if (row < 0 || row >= RowCount()) return;
    const QModelIndex first = rows_->index(row, 0);
    setCurrentIndex(first);
    scrollTo(first);
}

QRect ReportList::RowRect(int row) const {
    QRect rect;
    for (int column = 0; column < ColumnCount(); ++column) {
        // Joins the cell rectangles: visible columns 100 and 50 wide give one 150 wide.
        if (!isColumnHidden(column)) rect |= visualRect(rows_->index(row, column));
    }
    return rect;
}

int ReportList::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

int ReportList::RowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

void ReportList::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so the selection is already updated when a handler of
    // RightClicked reads SelectedRow.
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) Q_EMIT RightClicked(RowAt(event->position().toPoint()));
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) Q_EMIT RowDoubleClicked(RowAt(event->position().toPoint()));
}

void ReportList::keyPressEvent(QKeyEvent* event) {
    const int row = CurrentRow();
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        // The menu acts on the selected row, so the row it opens at is the selected one.
        if (row >= 0)
            selectionModel()->select(currentIndex(),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Q_EMIT MenuKeyPressed(row);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               event->modifiers() == Qt::NoModifier) {
        if (row >= 0) Q_EMIT RowDoubleClicked(row);
    } else if (event->matches(QKeySequence::Copy) &&
               isSignalConnected(QMetaMethod::fromSignal(&ReportList::CopyKeyPressed))) {
        Q_EMIT CopyKeyPressed(row);
    } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        Q_EMIT DeleteKeyPressed(row);
    } else {
        QTreeView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReportList::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse's menu follows the right button's press; the keyboard's follows the key,
    // which some platforms also report as a context menu request.
    event->accept();
}

}  // namespace lz::ui
