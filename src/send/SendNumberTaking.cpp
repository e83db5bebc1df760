#include "send/SendNumberTaking.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

#include "catalogue/TakeProject.h"
#include "encoding/Gbk.h"
#include "net/HttpRequest.h"
#include "numbers/DateTimeText.h"
#include "numbers/NumberRegion.h"
#include "numbers/TakeFilters.h"
#include "send/SendPage.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "text/PatternMatcher.h"
#include "ui/AsyncTask.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/EditMoment.h"
#include "ui/MessageBox.h"
#include "window/MainWindow.h"

namespace lz::send {
namespace {

constexpr int kPauseBeforeTakeMs = 300;
// A specified number must be longer than this, in bytes, once its spaces are gone.
constexpr int kShortestRefusedLength = 6;
constexpr const char* kRegionCaption = "号码归属地: ";
constexpr const char* kBadSpecifiedNumber = "指定手机号码错误";

// Sends the take and, on success, writes the number and its home region. The region is
// asked over the same request object right after the take, off the window thread.
void RunTake(SendPage& page, const std::optional<std::string>& specified) {
    MainWindow& window = page.Window();
    const TakeProject project = ReadTakeProject(page.组合框_发短信_项目列表);
    if (!project.AllowsTaking()) return;
    const TakeFilters filters = ReadTakeFilters(page.组合框_运营商1, page.组合框_地区1, page.组合框_卡型1);
    ServiceParams params = {{"id", project.idText},
                            {"operator", filters.operatorFilter},
                            {"region", filters.region},
                            {"card", filters.card},
                            {"loop", page.SendLoopFlag().Get()}};
    if (specified) params.emplace_back("phone", *specified);

    struct Outcome {
        std::string reply;
        bool taken = false;
        std::string region;
    };
    const Outcome outcome = ui::RunWithoutFreezing([&] {
        HttpRequest request;
        Outcome result;
        // A take that got no answer has no reply to show (an error page least of all): the
        // emptied page and the status bar's note say enough.
        const ServiceAnswer answer = Call("yh_qh", {.params = params, .request = &request});
        if (answer.Answered()) result.reply = answer.text;
        const std::vector<std::string> fields = ServiceReply::Fields(result.reply);
        result.taken = fields.size() >= 2 && ServiceReply::IsStatusOk(fields);
        if (result.taken) {
            ui::SetEditText(page.编辑框_发短信_获取号码, fields[1]);
            PatternMatcher matcher;
            result.region = LookupNumberRegion(request, matcher, fields[1]);
        }
        return result;
    });
    if (outcome.reply.empty()) return;
    if (!outcome.taken) {
        // The refusal is shown as the platform sent it, status field included.
        ui::MessageBox::Info(outcome.reply, &window);
        return;
    }
    ui::SetLabelText(page.透明标签_发短信_号码所属, kRegionCaption + outcome.region);
    // The status stays empty: that is what starts the result worker on this number, which
    // measures its time on the moment kept beside the text.
    const QDateTime taken = ui::Now();
    ui::SetEditTextAndMoment(page.编辑框_发短信_取号时间, DateTimeText(taken), taken);
}

void BeginTake(MainWindow& window, QPushButton* button) {
    window.BeginBusySection();
    ui::SetControlEnabled(button, false);
    ui::Delay(kPauseBeforeTakeMs);
}

void EndTake(MainWindow& window, QPushButton* button) {
    ui::SetControlEnabled(button, true);
    window.EndBusySection();
}

}  // namespace

void TakeSendNumber(SendPage& page) {
    MainWindow& window = page.Window();
    ui::SetEditText(page.编辑框_发短信_获取号码, "");
    ui::SetLabelText(page.透明标签_发短信_号码所属, "");
    ui::SetEditText(page.编辑框_发短信_短信内容, "");
    ui::SetEditTextAndMoment(page.编辑框_发短信_取号时间, "", std::nullopt);
    ui::SetEditText(page.编辑框_发短信_取码状态, "");
    ui::SetLabelText(page.透明标签40, "");
    ui::SetEditText(page.编辑框_发短信_发送内容, "");

    BeginTake(window, page.按钮_发短信_获取号码);
    RunTake(page, std::nullopt);
    EndTake(window, page.按钮_发短信_获取号码);
}

void TakeSpecifiedSendNumber(SendPage& page) {
    MainWindow& window = page.Window();
    // The number box keeps the current number until a new one comes.
    ui::SetLabelText(page.透明标签_发短信_号码所属, "");
    ui::SetEditText(page.编辑框_发短信_取码状态, "");
    ui::SetEditText(page.编辑框_发短信_短信内容, "");
    ui::SetEditTextAndMoment(page.编辑框_发短信_取号时间, "", std::nullopt);
    ui::SetLabelText(page.透明标签40, "");
    ui::SetEditText(page.编辑框_发短信_发送内容, "");

    BeginTake(window, page.按钮_发短信_指定);
    const std::string typed = ui::EditText(page.编辑框_发短信_指定);
    if (GbkLength(RemoveSpaces(typed)) <= kShortestRefusedLength) {
        EndTake(window, page.按钮_发短信_指定);
        ui::MessageBox::Info(kBadSpecifiedNumber, &window);
        return;
    }
    // The number goes out as typed, spaces and all.
    RunTake(page, typed);
    EndTake(window, page.按钮_发短信_指定);
}

void UpdateSendLoopFlag(SendPage& page) {
    page.SendLoopFlag().Set(ui::IsChecked(page.选择框_发短信_不过滤) ? "2" : "1");
}

}  // namespace lz::send
