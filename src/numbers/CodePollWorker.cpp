#include "numbers/CodePollWorker.h"

#include <limits>
#include <optional>

#include "async/StoppableThread.h"
#include "catalogue/TakeProject.h"
#include "net/HttpRequest.h"
#include "numbers/CodeNotification.h"
#include "numbers/NotificationSound.h"
#include "numbers/NumberList.h"
#include "numbers/TakePage.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "text/PatternMatcher.h"
#include "ui/Clock.h"
#include "ui/Controls.h"

namespace lz {
namespace {

constexpr qint64 kGiveUpAfterSeconds = 600;
constexpr int kPauseBeforeRequestMs = 400;
constexpr int kPauseAfterRowMs = 100;
constexpr int kPauseBetweenPassesMs = 5000;
constexpr const char* kCodePattern = "[0-9][0-9]{0,}";

class CodePoll {
public:
    explicit CodePoll(const TakePage& page)
        : favourites_(page.组合框_取号_项目列表), numbers_(page.超级列表框_取码_列表框) {}

    void Run() {
        while (!async::StopRequested()) {
            // The takes listed when the pass begins; those added meanwhile wait for the next.
            for (const TakeId take : numbers_.Takes()) {
                if (async::StopRequested()) break;
                PollTake(take);
                ui::Delay(kPauseAfterRowMs);
            }
            ui::Delay(kPauseBetweenPassesMs);
        }
    }

private:
    void PollTake(TakeId take) {
        const TakeProject project = ReadTakeProject(favourites_);
        if (!project.AllowsTaking()) return;
        // Removed, taken again or handed out meanwhile: not this take's row any more.
        const std::optional<ListedTake> row = numbers_.Look(take);
        if (!row) return;
        const std::string& number = row->number;
        const std::string& status = row->status;
        if (row->takeTime.empty()) return;
        if (Contains(status, kStatusStopped) || Contains(status, kStatusSmsArrived)) return;
        // From here on every write goes to the row of this take, and to no other: the list
        // may change between any two steps, and the same number may be taken again.
        if (SecondsSinceTaken(*row) > kGiveUpAfterSeconds) {
            numbers_.Write(take, {{NumberRow::kStatus, kStatusGivenUp}});
            return;
        }
        if (!status.empty() && !Contains(status, kStatusNoSmsYet)) return;

        if (!numbers_.Write(take, {{NumberRow::kStatus, kStatusReading}})) return;
        ui::Delay(kPauseBeforeRequestMs);
        // The favourite may have been switched during the pause: ask under the one chosen now.
        const std::string projectNow = ReadTakeProject(favourites_).idText;
        const ServiceAnswer answer =
            Call("yh_qm", {.params = {{"id", projectNow}, {"phone", number}}, .request = &request_});
        // No answer, an error page, or credentials turned away (a password change crossing
        // the poll) say nothing about the number: it waits for the next pass.
        if (!answer.Answered() || ServiceReply::IsLoginRefusal(answer.text)) {
            numbers_.Write(take, {{NumberRow::kStatus, status}});
            return;
        }
        const std::string& reply = answer.text;
        const std::vector<std::string> fields = ServiceReply::Fields(reply);
        if (fields.size() < 3) {
            numbers_.Write(take, {{NumberRow::kStatus, reply}});
        } else if (ServiceReply::IsStatusOk(fields)) {
            ShowSms(take, number, fields[2]);
        } else {
            numbers_.Write(take, {{NumberRow::kStatus, fields[2]}});
        }
    }

    // Status, SMS and code land together on the take they were asked for, or nowhere; only
    // an SMS that landed rings and goes to the clipboard.
    void ShowSms(TakeId take, const std::string& number, const std::string& sms) {
        matcher_.Execute(kCodePattern, sms);
        const std::string code = matcher_.MatchText(1);
        if (!numbers_.Write(
                take,
                {{NumberRow::kStatus, kStatusSmsArrived}, {NumberRow::kSms, sms}, {NumberRow::kCode, code}}))
            return;
        PlayNotificationSound();
        ui::SetClipboardText(number + sms);
        NotifyCodeArrived(number, code, sms);
    }

    // Measured on the take moment that the take time carries, not on its text: in the hour
    // that repeats when daylight saving time ends, the text names two moments. A take time
    // without its moment counts as long past, so the row is given up rather than polled for
    // ever.
    static qint64 SecondsSinceTaken(const ListedTake& row) {
        return row.takenAt ? row.takenAt->secsTo(ui::Now()) : std::numeric_limits<qint64>::max();
    }

    QComboBox* const favourites_;
    NumberList numbers_;
    HttpRequest request_;
    PatternMatcher matcher_;
};

}  // namespace

void CodePollWorker(TakePage& page) {
    CodePoll(page).Run();
}

}  // namespace lz
