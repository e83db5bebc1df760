#pragma once

#include <vector>

#include "records/RecordReplies.h"

namespace lz {

namespace ui {
class ReportList;
}

// Appends the rows after those the list holds, each numbered in column 0 with the count of
// rows before it plus 1.
void AppendNumberedRows(ui::ReportList* list, const std::vector<RecordCells>& rows);

}  // namespace lz
