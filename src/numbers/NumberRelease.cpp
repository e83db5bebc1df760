#include "numbers/NumberRelease.h"

#include <QPushButton>

#include "app/CallService.h"
#include "numbers/NumberRow.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

constexpr const char* kEmptyingText = "正在释放当前列表手机号码中请稍候..";
constexpr int kPauseBetweenNumbersMs = 200;

void Dispose(const NumberDisposal& disposal, const std::string& projectId, const std::string& number) {
    CallService(disposal.method, {{"id", projectId}, {"phone", number}});
}

}  // namespace

void DisposeSelectedNumber(MainWindow& window, const NumberDisposal& disposal) {
    if (!ui::MessageBox::Confirm(std::string(disposal.question), &window)) return;
    ui::ReportList* list = window.Design().超级列表框_取码_列表框;
    const int row = ui::ListSelectedRow(list);
    Dispose(disposal, ui::ListCell(list, row, NumberRow::kProjectId),
            ui::ListCell(list, row, NumberRow::kNumber));
    ui::ListDeleteRow(list, ui::ListSelectedRow(list));
}

void DisposeAllNumbers(MainWindow& window, const NumberDisposal& disposal) {
    if (!ui::MessageBox::Confirm(std::string(disposal.question), &window)) return;
    SetTakeButtonsEnabled(window, false);
    EmptyNumberList(window, disposal);
    SetTakeButtonsEnabled(window, true);
}

void EmptyNumberList(MainWindow& window, const NumberDisposal& disposal) {
    ui::ReportList* list = window.Design().超级列表框_取码_列表框;
    ui::SetLabelText(window.Design().透明标签_取号_状态提示, kEmptyingText);
    const int rows = ui::ListRowCount(list);
    for (int row = 0; row < rows; ++row) {
        Dispose(disposal, ui::ListCell(list, row, NumberRow::kProjectId),
                ui::ListCell(list, row, NumberRow::kNumber));
        ui::Delay(kPauseBetweenNumbersMs);
    }
    ui::ListDeleteAll(list);
    ui::SetLabelText(window.Design().透明标签_取号_状态提示, "");
}

void SetTakeButtonsEnabled(MainWindow& window, bool enabled) {
    ui::SetControlEnabled(window.Design().按钮_取号_获取号码, enabled);
    ui::SetControlEnabled(window.Design().按钮_取号_指定, enabled);
    ui::SetControlEnabled(window.Design().按钮_取号_全部加黑, enabled);
    ui::SetControlEnabled(window.Design().按钮_取号全部释放, enabled);
}

}  // namespace lz
