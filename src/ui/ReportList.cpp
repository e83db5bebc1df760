#include "ui/ReportList.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "ui/Text.h"

namespace lz::ui {
namespace {

// Where a cell keeps the whole text when it shows only the start of it.
constexpr int kWholeTextRole = Qt::UserRole + 1;

void PutCellText(QTreeWidgetItem& item, int column, const std::string& text) {
    item.setText(column, ShownText(text));
    // Only a text this long can have been cut.
    const bool mayBeCut = text.size() > static_cast<size_t>(kShownTextLength);
    item.setData(column, kWholeTextRole, mayBeCut ? QVariant::fromValue(text) : QVariant());
}

}  // namespace

ReportList::ReportList(const std::vector<ColumnLayout>& columns, QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setColumnCount(static_cast<int>(columns.size()));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    QStringList titles;
    for (size_t i = 0; i < columns.size(); ++i) {
        titles << Q(columns[i].title);
        Qt::Alignment alignment = i == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter;
        alignments_.push_back(alignment);
    }
    setHeaderLabels(titles);
    for (size_t i = 0; i < columns.size(); ++i) {
        int column = static_cast<int>(i);
        headerItem()->setTextAlignment(column, alignments_[i]);
        setColumnWidth(column, columns[i].width);
        setColumnHidden(column, columns[i].width == 0);
    }
}

int ReportList::AppendRow(const std::vector<std::string>& cells) {
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < ColumnCount(); ++column) {
        item->setTextAlignment(column, alignments_[column]);
        if (static_cast<size_t>(column) < cells.size()) PutCellText(*item, column, cells[column]);
    }
    addTopLevelItem(item);
    return topLevelItemCount() - 1;
}

std::string ReportList::CellText(int row, int column) const {
    if (row < 0 || column < 0 || column >= ColumnCount()) return {};
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return {};
    const QVariant whole = item->data(column, kWholeTextRole);
    return whole.isValid() ? whole.value<std::string>() : S(item->text(column));
}

void ReportList::SetCellText(int row, int column, const std::string& text) {
    if (row < 0 || column < 0 || column >= ColumnCount()) return;
    if (QTreeWidgetItem* item = topLevelItem(row)) PutCellText(*item, column, text);
}

namespace {
constexpr int kMomentRole = Qt::UserRole;
}

std::optional<QDateTime> ReportList::CellMoment(int row, int column) const {
    if (row < 0 || column < 0 || column >= ColumnCount()) return std::nullopt;
    QTreeWidgetItem* item = topLevelItem(row);
    const QVariant moment = item ? item->data(column, kMomentRole) : QVariant();
    if (!moment.isValid()) return std::nullopt;
    return moment.toDateTime();
}

void ReportList::SetCellMoment(int row, int column, const QDateTime& moment) {
    if (row < 0 || column < 0 || column >= ColumnCount()) return;
    if (QTreeWidgetItem* item = topLevelItem(row)) item->setData(column, kMomentRole, moment);
}

void ReportList::DeleteRow(int row) {
    if (row < 0) return;
    delete takeTopLevelItem(row);
}

int ReportList::SelectedRow() const {
    QTreeWidgetItem* item = currentItem();
    if (!item || !item->isSelected()) return -1;
    return indexOfTopLevelItem(item);
}

void ReportList::SelectRow(int row) {
    QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    if (!item) return;
    setCurrentItem(item);
    scrollToItem(item);
}

void ReportList::mousePressEvent(QMouseEvent* event) {
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        Q_EMIT RightClicked(item ? indexOfTopLevelItem(item) : -1);
    }
}

void ReportList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        Q_EMIT RowDoubleClicked(item ? indexOfTopLevelItem(item) : -1);
    }
}

}  // namespace lz::ui
