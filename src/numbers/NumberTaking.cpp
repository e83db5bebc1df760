#include "numbers/NumberTaking.h"

#include <QCheckBox>
#include <optional>

#include "async/StoppableThread.h"
#include "catalogue/TakeProject.h"
#include "numbers/NumberList.h"
#include "numbers/NumberRelease.h"
#include "numbers/TakeFilters.h"
#include "numbers/TakePage.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"
#include "window/SharedText.h"

namespace lz {
namespace {

constexpr long long kMaxNumbersPerTake = 10;
constexpr int kPauseAfterTakeMs = 500;

bool IsTaken(const std::vector<std::string>& fields) {
    return fields.size() >= 2 && ServiceReply::IsStatusOk(fields);
}

void AddNumberRow(TakePage& page, const std::string& number, const std::string& projectId) {
    NumberList(page.超级列表框_取码_列表框).Add(number, projectId, ui::Now());
}

// A take's reply; none for a take that got no answer (an error page least of all), which
// ends as an empty reply does and shows in the status bar's note.
std::string TakeReply(const ServiceParams& params) {
    const ServiceAnswer answer = Call("yh_qh", {.params = params, .wait = ui::WithoutFreezing});
    return answer.Answered() ? answer.text : std::string();
}

void ShowTakeFailure(TakePage& page, const std::string& reply) {
    ui::MessageBox::Info(ServiceReply::FailureText(reply), &page.Window());
}

}  // namespace

void TakeNumbersWorker(TakePage& page) {
    const long long count = LeadingInteger(ui::EditText(page.编辑框_取号_获取数量));
    if (count > kMaxNumbersPerTake) {
        ui::MessageBox::Info("一次最多只能取10个号码", &page.Window());
        return;
    }

    SetTakeButtonsEnabled(page, false);
    const TakeProject project = ReadTakeProject(page.组合框_取号_项目列表);
    if (project.AllowsTaking()) {
        EmptyNumberList(page, kRelease);
        ui::SetEditText(page.编辑框_取号_指定, "");
        const TakeFilters filters = ReadTakeFilters(page.组合框_运营商, page.组合框_地区, page.组合框_卡型);
        for (long long attempt = 0; attempt < count && !async::StopRequested(); ++attempt) {
            // The check box stays usable during a run: each attempt sends the flag it shows now.
            const std::string reply = TakeReply({{"id", project.idText},
                                                 {"operator", filters.operatorFilter},
                                                 {"region", filters.region},
                                                 {"card", filters.card},
                                                 {"loop", page.TakeLoopFlag().Get()}});
            const std::vector<std::string> fields = ServiceReply::Fields(reply);
            if (IsTaken(fields)) {
                AddNumberRow(page, fields[1], project.idText);
            } else if (!fields.empty() && ui::ListRowCount(page.超级列表框_取码_列表框) == 0) {
                // Refused before anything was taken: say why and stop. Later refusals are
                // silent and the run goes on.
                ShowTakeFailure(page, reply);
                break;
            }
            ui::Delay(kPauseAfterTakeMs);
        }
    }
    SetTakeButtonsEnabled(page, true);
}

void TakeSpecifiedNumber(TakePage& page) {
    SetTakeButtonsEnabled(page, false);
    const TakeProject project = ReadTakeProject(page.组合框_取号_项目列表);
    const std::string wanted = ui::EditText(page.编辑框_取号_指定);
    if (project.AllowsTaking() && !wanted.empty()) {
        EmptyNumberList(page, kRelease);
        const std::string reply = TakeReply({{"id", project.idText}, {"phone", wanted}});
        const std::vector<std::string> fields = ServiceReply::Fields(reply);
        if (IsTaken(fields)) {
            AddNumberRow(page, fields[1], project.idText);
        } else if (!fields.empty()) {
            ShowTakeFailure(page, reply);
        }
    }
    SetTakeButtonsEnabled(page, true);
}

void ReuseNumber(TakePage& page) {
    const TakeProject project = ReadTakeProject(page.组合框_取号_项目列表);
    if (!project.AllowsTaking()) return;
    NumberList numbers(page.超级列表框_取码_列表框);
    const std::optional<TakeId> chosen = numbers.SelectedTake();
    // The row stays out of every other hand while its number is asked for again: a release
    // running meanwhile neither sends it back nor removes it, and no answer for its earlier
    // take lands on it. A row on its way back already is not taken again.
    const std::optional<HandedOutNumber> number = chosen ? numbers.HandOut(*chosen) : std::nullopt;
    if (!number) return;
    if (number->number.empty()) {
        numbers.PutBack(*chosen);
        return;
    }

    page.Window().BeginBusySection();
    const std::string reply = TakeReply({{"id", project.idText}, {"phone", number->number}});
    const std::vector<std::string> fields = ServiceReply::Fields(reply);
    if (IsTaken(fields)) {
        numbers.Renew(*chosen, fields[1], ui::Now());
    } else {
        numbers.PutBack(*chosen);
        ShowTakeFailure(page, reply);
    }
    page.Window().EndBusySection();
}

void UpdateTakeLoopFlag(TakePage& page) {
    page.TakeLoopFlag().Set(ui::IsChecked(page.选择框_取号_不过滤) ? "2" : "1");
}

}  // namespace lz
