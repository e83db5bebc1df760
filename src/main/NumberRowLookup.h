#pragma once

#include <string>

namespace lz {

namespace ui {
class ReportList;
}

// Where the row that held `number` at index `row` is now. Rows are only appended or
// removed, so while a worker waited for a reply its row can only have moved up. -1 when
// the number is no longer in the list: a reply for it must not land in another row.
int CurrentRowOf(ui::ReportList* list, int row, const std::string& number);

}  // namespace lz
