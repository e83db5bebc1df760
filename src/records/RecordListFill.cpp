#include "records/RecordListFill.h"

#include "ui/Controls.h"

namespace lz {

void AppendNumberedRows(ui::ReportList* list, const std::vector<RecordCells>& rows) {
    const int before = ui::ListRowCount(list);
    std::vector<RecordCells> numbered;
    numbered.reserve(rows.size());
    for (const RecordCells& cells : rows) {
        RecordCells& row = numbered.emplace_back();
        row.reserve(cells.size() + 1);
        row.push_back(std::to_string(before + static_cast<int>(numbered.size())));
        row.insert(row.end(), cells.begin(), cells.end());
    }
    ui::ListAppendRows(list, std::move(numbered));
}

}  // namespace lz
