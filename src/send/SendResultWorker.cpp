#include "send/SendResultWorker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <limits>
#include <optional>
#include <random>

#include "async/StoppableThread.h"
#include "catalogue/TakeProject.h"
#include "net/HttpRequest.h"
#include "numbers/DateTimeText.h"
#include "send/SendPage.h"
#include "send/SendStatus.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/EditMoment.h"
#include "ui/WindowThread.h"

namespace lz::send {
namespace {

constexpr qint64 kGiveUpAfterSeconds = 300;
constexpr int kPauseBeforePollMs = 400;
constexpr int kPauseAfterCycleMs = 5000;

// The take a poll is asked for. The number alone does not name it: 指定取号 keeps the old
// number in the box until the new one comes, and the same number may be taken again. Every
// take writes its own moment beside the take time, and every reset empties it.
struct SendTake {
    std::string number;
    ui::TextAndMoment takeTime;

    bool operator==(const SendTake&) const = default;
};

// What a cycle asks about.
struct Poll {
    std::string projectId;
    SendTake take;
};

// What one answer writes; a box is left alone when its text is missing.
struct AnswerWrites {
    std::optional<std::string> status;
    std::optional<std::string> detail;
    std::optional<std::string> sms;
};

class SendResultPoll {
public:
    explicit SendResultPoll(const SendPage& page) : page_(page), random_(std::random_device{}()) {}

    void Run() {
        while (!async::StopRequested()) {
            Cycle();
            ui::Delay(kPauseAfterCycleMs);
        }
    }

private:
    void Cycle() {
        const std::optional<Poll> poll = ui::OnWindowThread([this] { return LookAtPage(); });
        if (!poll) return;
        ui::Delay(kPauseBeforePollMs);
        const ServiceAnswer answer =
            Call("yh_qm",
                 {.params = {{"id", poll->projectId}, {"phone", poll->take.number}}, .request = &request_});
        // No answer, an error page, or credentials turned away say nothing about the
        // result: the empty status keeps the polling going.
        const bool told = answer.Answered() && !ServiceReply::IsLoginRefusal(answer.text);
        const AnswerWrites writes = WritesFor(told ? answer.text : std::string());
        // Taken anew, released or blacklisted meanwhile, or a take under way: the answer is
        // about a take the page no longer holds.
        ui::OnWindowThread([&] {
            if (CurrentTake() == poll->take) Write(writes);
        });
    }

    // Window thread: one look at the page decides the cycle. A give-up is written in the
    // same operation, so a take that starts meanwhile never receives it.
    std::optional<Poll> LookAtPage() {
        // Unlike taking and sending, project 1000 itself is not followed.
        const TakeProject project = ReadTakeProject(page_.组合框_发短信_项目列表);
        if (!project.AllowsMenu()) return std::nullopt;
        const SendTake take = CurrentTake();
        const std::string status = ui::EditText(page_.编辑框_发短信_取码状态);
        if (take.takeTime.text.empty() || take.number.empty()) return std::nullopt;
        if (Contains(status, kStoppedMarker) || Contains(status, kResultSent) ||
            Contains(status, kResultFailed))
            return std::nullopt;
        if (SecondsSince(take.takeTime) > kGiveUpAfterSeconds) {
            Write({kTimedOutText, kTimedOutText, std::nullopt});
            return std::nullopt;
        }
        // Any other status is an unexpected reply: it stays until the limit replaces it.
        if (!status.empty() && !Contains(status, kNoResultYet)) return std::nullopt;
        return Poll{project.idText, take};
    }

    SendTake CurrentTake() const {
        return {ui::EditText(page_.编辑框_发短信_获取号码),
                ui::EditTextAndMoment(page_.编辑框_发短信_取号时间)};
    }

    void Write(const AnswerWrites& writes) const {
        if (writes.status) ui::SetEditText(page_.编辑框_发短信_取码状态, *writes.status);
        if (writes.detail) ui::SetLabelText(page_.透明标签40, *writes.detail);
        if (writes.sms) ui::SetEditText(page_.编辑框_发短信_短信内容, *writes.sms);
    }

    AnswerWrites WritesFor(const std::string& reply) {
        const std::vector<std::string> fields = ServiceReply::Fields(reply);
        // A failed request writes the empty text, which keeps the polling going.
        if (fields.size() < 3) return {reply, reply, std::nullopt};
        const std::string& result = fields[2];
        // The changing letter shows that polling goes on.
        if (!ServiceReply::IsStatusOk(fields))
            return {result, result + " [" + RandomLetter() + "]", std::nullopt};
        if (Contains(result, kResultSent)) return {kResultSent, result, std::nullopt};
        if (Contains(result, kResultFailed)) return {kResultFailed, result, std::nullopt};
        return {std::nullopt, std::nullopt, result};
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

    const SendPage& page_;
    HttpRequest request_;
    std::mt19937 random_;
};

}  // namespace

void SendResultWorker(SendPage& page) {
    SendResultPoll(page).Run();
}

}  // namespace lz::send
