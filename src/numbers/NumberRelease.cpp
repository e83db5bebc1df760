#include "numbers/NumberRelease.h"

#include <QPushButton>
#include <optional>
#include <vector>

#include "numbers/NumberList.h"
#include "numbers/TakePage.h"
#include "service/Call.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

constexpr const char* kEmptyingText = "正在释放当前列表手机号码中请稍候..";
constexpr int kPauseBetweenNumbersMs = 200;

void Dispose(const NumberDisposal& disposal, const std::string& projectId, const std::string& number) {
    Call(disposal.method, {.params = {{"id", projectId}, {"phone", number}}, .wait = ui::WithoutFreezing})
        .text;
}

}  // namespace

void DisposeSelectedNumber(TakePage& page, const NumberDisposal& disposal) {
    NumberList numbers(page.超级列表框_取码_列表框);
    // The row the user chose the item on, whatever the list does while the question is open.
    const std::optional<TakeId> chosen = numbers.SelectedTake();
    if (!ui::MessageBox::Confirm(std::string(disposal.question), &page.Window())) return;
    if (!chosen) {
        // No row chosen: the platform is asked about no number, and no row goes.
        Dispose(disposal, "", "");
        return;
    }
    // Released meanwhile, or on its way back already: nothing is sent twice.
    const std::optional<HandedOutNumber> number = numbers.HandOut(*chosen);
    if (!number) return;
    Dispose(disposal, number->projectId, number->number);
    numbers.Remove({*chosen});
}

void DisposeAllNumbers(TakePage& page, const NumberDisposal& disposal) {
    if (!ui::MessageBox::Confirm(std::string(disposal.question), &page.Window())) return;
    SetTakeButtonsEnabled(page, false);
    EmptyNumberList(page, disposal);
    SetTakeButtonsEnabled(page, true);
}

void EmptyNumberList(TakePage& page, const NumberDisposal& disposal) {
    NumberList numbers(page.超级列表框_取码_列表框);
    ui::SetLabelText(page.透明标签_取号_状态提示, kEmptyingText);
    // The numbers listed now, each sent back once. One the user releases or takes again
    // during the pauses is theirs: it is neither sent again nor removed here.
    std::vector<TakeId> sentBack;
    for (const TakeId take : numbers.Takes()) {
        const std::optional<HandedOutNumber> number = numbers.HandOut(take);
        if (!number) continue;
        Dispose(disposal, number->projectId, number->number);
        sentBack.push_back(take);
        ui::Delay(kPauseBetweenNumbersMs);
    }
    numbers.Remove(sentBack);
    ui::SetLabelText(page.透明标签_取号_状态提示, "");
}

void SetTakeButtonsEnabled(TakePage& page, bool enabled) {
    ui::SetControlEnabled(page.按钮_取号_获取号码, enabled);
    ui::SetControlEnabled(page.按钮_取号_指定, enabled);
    ui::SetControlEnabled(page.按钮_取号_全部加黑, enabled);
    ui::SetControlEnabled(page.按钮_取号全部释放, enabled);
}

}  // namespace lz
