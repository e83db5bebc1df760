#include "numbers/NumberCopy.h"

#include "catalogue/TakeProject.h"
#include "numbers/NumberRow.h"
#include "numbers/TakePage.h"
#include "ui/Controls.h"

namespace lz {
namespace {

std::string SelectedCell(TakePage& page, int column) {
    ui::ReportList* list = page.超级列表框_取码_列表框;
    return ui::ListCell(list, ui::ListSelectedRow(list), column);
}

void CopySelectedCell(TakePage& page, int column) {
    if (!ReadTakeProject(page.组合框_取号_项目列表).AllowsMenu()) return;
    ui::SetClipboardText(SelectedCell(page, column));
}

}  // namespace

void CopySelectedNumber(TakePage& page) {
    CopySelectedCell(page, NumberRow::kNumber);
}

void CopySelectedCode(TakePage& page) {
    CopySelectedCell(page, NumberRow::kCode);
}

void CopySelectedSms(TakePage& page) {
    CopySelectedCell(page, NumberRow::kSms);
}

void CopyAllNumbers(TakePage& page) {
    ui::ReportList* list = page.超级列表框_取码_列表框;
    std::string numbers;
    const int rows = ui::ListRowCount(list);
    for (int row = 0; row < rows; ++row) {
        const std::string number = ui::ListCell(list, row, NumberRow::kNumber);
        if (!number.empty()) numbers += number + "\r\n";
    }
    if (!numbers.empty()) ui::SetClipboardText(numbers);
}

void CopyCodeOrNumber(TakePage& page) {
    const std::string code = SelectedCell(page, NumberRow::kCode);
    ui::SetClipboardText(code.empty() ? SelectedCell(page, NumberRow::kNumber) : code);
}

}  // namespace lz
