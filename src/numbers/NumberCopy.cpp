#include "numbers/NumberCopy.h"

#include "catalogue/TakeProject.h"
#include "numbers/NumberRow.h"
#include "ui/Controls.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

std::string SelectedCell(MainWindow& window, int column) {
    ui::ReportList* list = window.Design().超级列表框_取码_列表框;
    return ui::ListCell(list, ui::ListSelectedRow(list), column);
}

void CopySelectedCell(MainWindow& window, int column) {
    if (!ReadTakeProject(window.Design().组合框_取号_项目列表).AllowsMenu()) return;
    ui::SetClipboardText(SelectedCell(window, column));
}

}  // namespace

void CopySelectedNumber(MainWindow& window) {
    CopySelectedCell(window, NumberRow::kNumber);
}

void CopySelectedCode(MainWindow& window) {
    CopySelectedCell(window, NumberRow::kCode);
}

void CopySelectedSms(MainWindow& window) {
    CopySelectedCell(window, NumberRow::kSms);
}

void CopyAllNumbers(MainWindow& window) {
    ui::ReportList* list = window.Design().超级列表框_取码_列表框;
    std::string numbers;
    const int rows = ui::ListRowCount(list);
    for (int row = 0; row < rows; ++row) {
        const std::string number = ui::ListCell(list, row, NumberRow::kNumber);
        if (!number.empty()) numbers += number + "\r\n";
    }
    if (!numbers.empty()) ui::SetClipboardText(numbers);
}

void CopyCodeOrNumber(MainWindow& window) {
    const std::string code = SelectedCell(window, NumberRow::kCode);
    ui::SetClipboardText(code.empty() ? SelectedCell(window, NumberRow::kNumber) : code);
}

}  // namespace lz
