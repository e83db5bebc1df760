/*
 * Searches upward from the old index, capped at the last row: old index 5 in a list of three
 * starts at 2, and an empty list gives -1 at once.
 */
#include "main/NumberRowLookup.h"

#include <algorithm>

#include "main/NumberRow.h"
#include "ui/Controls.h"

namespace lz {

int CurrentRowOf(ui::ReportList* list, int row, const std::string& number) {
    for (int candidate = std::min(row, ui::ListRowCount(list) - 1); candidate >= 0; --candidate) {
        if (ui::ListCell(list, candidate, NumberRow::kNumber) == number) return candidate;
    }
    return -1;
}

}  // namespace lz
