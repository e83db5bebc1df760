#include "main/send/SendResultWorker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>
#include <optional>
#include <random>

#include "main/DateTimeText.h"
#include "main/MainWindow.h"
#include "main/TakeProject.h"
#include "main/send/SendStatus.h"
#include "net/HttpRequest.h"
#include "service/ServiceCall.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/EditMoment.h"
#include "ui/Worker.h"

namespace lz::send {
namespace {

constexpr qint64 kGiveUpAfterSeconds = 300;
constexpr int kPauseBeforePollMs = 400;
constexpr int kPauseAfterCycleMs = 5000;

class SendResultPoll {
public:
    explicit SendResultPoll(const MainWindowDesign& d) : d_(d), random_(std::random_device{}()) {}

    void Run() {
        while (!ui::StopRequested()) {
            Cycle();
            ui::Delay(kPauseAfterCycleMs);
        }
    }

private:
    void Cycle() {
        // Unlike taking and sending, project 1000 itself is not followed.
        const TakeProject project = ReadTakeProject(d_.组合框_发短信_项目列表);
        if (!project.AllowsMenu()) return;
        const std::string number = ui::EditText(d_.编辑框_发短信_获取号码);
        const std::string status = ui::EditText(d_.编辑框_发短信_取码状态);
        const ui::TextAndMoment takeTime = ui::EditTextAndMoment(d_.编辑框_发短信_取号时间);
        if (takeTime.text.empty() || number.empty()) return;
        if (Contains(status, kStoppedMarker) || Contains(status, kResultSent) ||
            Contains(status, kResultFailed))
            return;
        if (SecondsSince(takeTime) > kGiveUpAfterSeconds) {
            ui::SetLabelText(d_.透明标签40, kTimedOutText);
            ui::SetEditText(d_.编辑框_发短信_取码状态, kTimedOutText);
            return;
        }
        // Any other status is an unexpected reply: it stays until the limit replaces it.
        if (!status.empty() && !Contains(status, kNoResultYet)) return;

        ui::Delay(kPauseBeforePollMs);
        const std::string reply = ServiceCall(request_, "yh_qm", {{"id", project.idText}, {"phone", number}});
        // Taken anew, released or blacklisted meanwhile: the answer is about a number the
        // page no longer holds.
        if (ui::EditText(d_.编辑框_发短信_获取号码) != number) return;
        ShowReply(reply);
    }

    void ShowReply(const std::string& reply) {
        const std::vector<std::string> fields = ServiceReply::Fields(reply);
        if (fields.size() < 3) {
            // A failed request writes the empty text, which keeps the polling going.
            ui::SetEditText(d_.编辑框_发短信_取码状态, reply);
            ui::SetLabelText(d_.透明标签40, reply);
        } else if (!ServiceReply::IsStatusOk(fields)) {
            ui::SetEditText(d_.编辑框_发短信_取码状态, fields[2]);
            // The changing letter shows that polling goes on.
            ui::SetLabelText(d_.透明标签40, fields[2] + " [" + RandomLetter() + "]");
        } else if (const std::string& result = fields[2]; Contains(result, kResultSent)) {
            ui::SetEditText(d_.编辑框_发短信_取码状态, kResultSent);
            ui::SetLabelText(d_.透明标签40, result);
        } else if (Contains(result, kResultFailed)) {
            ui::SetEditText(d_.编辑框_发短信_取码状态, kResultFailed);
            ui::SetLabelText(d_.透明标签40, result);
        } else {
            ui::SetEditText(d_.编辑框_发短信_短信内容, result);
        }
    }

    std::string RandomLetter() {
        return std::string(1, static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(random_)));
    }

    // The time is measured on the take moment, not on its local text, which names two
    // moments in the hour the clocks go back. A take time the user typed over has no
    // moment: then its text is read as before. One that cannot be read counts as long
    // past, so the number is given up.
    static qint64 SecondsSince(const ui::TextAndMoment& takeTime) {
        const std::optional<QDateTime> taken =
            takeTime.moment ? takeTime.moment : ParseDateTimeText(takeTime.text);
        return taken ? taken->secsTo(ui::Now()) : std::numeric_limits<qint64>::max();
    }

    const MainWindowDesign& d_;
    HttpRequest request_;
    std::mt19937 random_;
};

}  // namespace

void SendResultWorker(MainWindow& window) {
    SendResultPoll(window.Design()).Run();
}

}  // namespace lz::send
