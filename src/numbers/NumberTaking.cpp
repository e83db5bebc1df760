#include "numbers/NumberTaking.h"

#include <QCheckBox>
#include <optional>

#include "catalogue/TakeProject.h"
#include "numbers/NumberList.h"
#include "numbers/NumberRelease.h"
#include "numbers/TakeFilters.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"
#include "ui/Worker.h"
#include "window/MainWindow.h"
#include "window/SharedText.h"

namespace lz {
namespace {

constexpr long long kMaxNumbersPerTake = 10;
constexpr int kPauseAfterTakeMs = 500;

bool IsTaken(const std::vector<std::string>& fields) {
    return fields.size() >= 2 && ServiceReply::IsStatusOk(fields);
}

void AddNumberRow(MainWindow& window, const std::string& number, const std::string& projectId) {
    NumberList(window.Design().超级列表框_取码_列表框).Add(number, projectId, ui::Now());
}

// A take's reply; none for a take that got no answer (an error page least of all), which
// ends as an empty reply does and shows in the status bar's note.
std::string TakeReply(const ServiceParams& params) {
    const ServiceAnswer answer = Call("yh_qh", {.params = params, .wait = ui::WithoutFreezing});
    return answer.Answered() ? answer.text : std::string();
}

void ShowTakeFailure(MainWindow& window, const std::string& reply) {
    ui::MessageBox::Info(ServiceReply::FailureText(reply), &window);
}

}  // namespace

void TakeNumbersWorker(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    const long long count = LeadingInteger(ui::EditText(d.编辑框_取号_获取数量));
    if (count > kMaxNumbersPerTake) {
        ui::MessageBox::Info("一次最多只能取10个号码", &window);
        return;
    }

    SetTakeButtonsEnabled(window, false);
    const TakeProject project = ReadTakeProject(d.组合框_取号_项目列表);
    if (project.AllowsTaking()) {
        EmptyNumberList(window, kRelease);
        ui::SetEditText(d.编辑框_取号_指定, "");
        const TakeFilters filters = ReadTakeFilters(d.组合框_运营商, d.组合框_地区, d.组合框_卡型);
        for (long long attempt = 0; attempt < count && !ui::StopRequested(); ++attempt) {
            // The check box stays usable during a run: each attempt sends the flag it shows now.
            const std::string reply = TakeReply({{"id", project.idText},
                                                 {"operator", filters.operatorFilter},
                                                 {"region", filters.region},
                                                 {"card", filters.card},
                                                 {"loop", window.TakeLoopFlag().Get()}});
            const std::vector<std::string> fields = ServiceReply::Fields(reply);
            if (IsTaken(fields)) {
                AddNumberRow(window, fields[1], project.idText);
            } else if (!fields.empty() && ui::ListRowCount(d.超级列表框_取码_列表框) == 0) {
                // Refused before anything was taken: say why and stop. Later refusals are
                // silent and the run goes on.
                ShowTakeFailure(window, reply);
                break;
            }
            ui::Delay(kPauseAfterTakeMs);
        }
    }
    SetTakeButtonsEnabled(window, true);
}

void TakeSpecifiedNumber(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    SetTakeButtonsEnabled(window, false);
    const TakeProject project = ReadTakeProject(d.组合框_取号_项目列表);
    const std::string wanted = ui::EditText(d.编辑框_取号_指定);
    if (project.AllowsTaking() && !wanted.empty()) {
        EmptyNumberList(window, kRelease);
        const std::string reply = TakeReply({{"id", project.idText}, {"phone", wanted}});
        const std::vector<std::string> fields = ServiceReply::Fields(reply);
        if (IsTaken(fields)) {
            AddNumberRow(window, fields[1], project.idText);
        } else if (!fields.empty()) {
            ShowTakeFailure(window, reply);
        }
    }
    SetTakeButtonsEnabled(window, true);
}

void ReuseNumber(MainWindow& window) {
    const MainWindowDesign& d = window.Design();
    const TakeProject project = ReadTakeProject(d.组合框_取号_项目列表);
    if (!project.AllowsTaking()) return;
    NumberList numbers(d.超级列表框_取码_列表框);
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

    window.BeginBusySection();
    const std::string reply = TakeReply({{"id", project.idText}, {"phone", number->number}});
    const std::vector<std::string> fields = ServiceReply::Fields(reply);
    if (IsTaken(fields)) {
        numbers.Renew(*chosen, fields[1], ui::Now());
    } else {
        numbers.PutBack(*chosen);
        ShowTakeFailure(window, reply);
    }
    window.EndBusySection();
}

void UpdateTakeLoopFlag(MainWindow& window) {
    window.TakeLoopFlag().Set(ui::IsChecked(window.Design().选择框_取号_不过滤) ? "2" : "1");
}

}  // namespace lz
