#include "numbers/NumberTaking.h"

#include <QCheckBox>

#include "app/CallService.h"
#include "catalogue/TakeProject.h"
#include "numbers/DateTimeText.h"
#include "numbers/NumberRelease.h"
#include "numbers/NumberRow.h"
#include "numbers/TakeFilters.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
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
    ui::ReportList* list = window.Design().超级列表框_取码_列表框;
    const std::string sequence = std::to_string(ui::ListRowCount(list) + 1);
    const QDateTime now = ui::Now();
    ui::ListAppendRow(list, {sequence, number, "", "", "", "", DateTimeText(now), projectId},
                      ui::CellMoment{NumberRow::kTakeTime, now});
}

// A take's reply; none for a take that got no answer (an error page least of all), which
// ends as an empty reply does and shows in the status bar's note.
std::string TakeReply(const ServiceParams& params) {
    const ServiceAnswer answer = CallServiceForAnswer("yh_qh", params);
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
    ui::ReportList* list = d.超级列表框_取码_列表框;
    const int row = ui::ListSelectedRow(list);
    const std::string number = ui::ListCell(list, row, NumberRow::kNumber);
    if (number.empty()) return;

    window.BeginBusySection();
    const std::string reply = TakeReply({{"id", project.idText}, {"phone", number}});
    const std::vector<std::string> fields = ServiceReply::Fields(reply);
    if (IsTaken(fields)) {
        // A take running meanwhile may have emptied and refilled the list: the answer goes
        // to the row that holds the re-used number now, never to whatever sits at its index.
        const std::string& taken = fields[1];
        const int current =
            ui::ListSetCellInRowOf(list, row, NumberRow::kNumber, number, NumberRow::kNumber, taken);
        if (current >= 0) {
            ui::ListSetCellInRowOf(list, current, NumberRow::kNumber, taken, NumberRow::kStatus,
                                   kStatusNoSmsYet);
            // Still on the window thread: no worker's operation can come between these writes.
            const QDateTime now = ui::Now();
            ui::ListSetCell(list, current, NumberRow::kTakeTime, DateTimeText(now), now);
        }
    } else {
        ShowTakeFailure(window, reply);
    }
    window.EndBusySection();
}

void UpdateTakeLoopFlag(MainWindow& window) {
    window.TakeLoopFlag().Set(ui::IsChecked(window.Design().选择框_取号_不过滤) ? "2" : "1");
}

}  // namespace lz
