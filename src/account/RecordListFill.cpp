#include "account/RecordListFill.h"

#include "ui/Controls.h"

namespace lz {

void AppendNumberedRows(ui::ReportList* list, const std::vector<RecordCells>& rows) {
    for (const RecordCells& cells : rows) {
        RecordCells row;
        row.reserve(cells.size() + 1);
        row.push_back(std::to_string(ui::ListRowCount(list) + 1));
        row.insert(row.end(), cells.begin(), cells.end());
        ui::ListAppendRow(list, row);
    }
}

}  // namespace lz
