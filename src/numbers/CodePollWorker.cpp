#include "numbers/CodePollWorker.h"

#include <limits>
#include <optional>

#include "catalogue/TakeProject.h"
#include "net/HttpRequest.h"
#include "numbers/CodeNotification.h"
#include "numbers/NotificationSound.h"
#include "numbers/NumberRow.h"
#include "service/ServiceCall.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "text/PatternMatcher.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/Worker.h"
#include "window/MainWindow.h"
#include "window/MainWindowDesign.h"

namespace lz {
namespace {

constexpr qint64 kGiveUpAfterSeconds = 600;
constexpr int kPauseBeforeRequestMs = 400;
constexpr int kPauseAfterRowMs = 100;
constexpr int kPauseBetweenPassesMs = 5000;
constexpr const char* kCodePattern = "[0-9][0-9]{0,}";

class CodePoll {
public:
    explicit CodePoll(const MainWindowDesign& d)
        : favourites_(d.组合框_取号_项目列表), list_(d.超级列表框_取码_列表框) {}

    void Run() {
        while (!ui::StopRequested()) {
            const int rows = ui::ListRowCount(list_);
            for (int row = 0; row < rows && !ui::StopRequested(); ++row) {
                PollRow(row);
                ui::Delay(kPauseAfterRowMs);
            }
            ui::Delay(kPauseBetweenPassesMs);
        }
    }

private:
    void PollRow(int row) {
        const TakeProject project = ReadTakeProject(favourites_);
        if (!project.AllowsTaking()) return;
        const std::string number = ui::ListCell(list_, row, NumberRow::kNumber);
        const std::string status = ui::ListCell(list_, row, NumberRow::kStatus);
        const std::string takeTime = ui::ListCell(list_, row, NumberRow::kTakeTime);
        if (takeTime.empty()) return;
        if (Contains(status, kStatusStopped) || Contains(status, kStatusSmsArrived)) return;
        // From here on every write goes to the row that holds this number at that moment:
        // the list may change between any two steps.
        if (SecondsSinceTaken(row) > kGiveUpAfterSeconds) {
            SetCellOf(row, number, NumberRow::kStatus, kStatusGivenUp);
            return;
        }
        if (!status.empty() && !Contains(status, kStatusNoSmsYet)) return;

        row = SetCellOf(row, number, NumberRow::kStatus, kStatusReading);
        if (row < 0) return;
        ui::Delay(kPauseBeforeRequestMs);
        // The favourite may have been switched during the pause: ask under the one chosen now.
        const std::string projectNow = ReadTakeProject(favourites_).idText;
        const ServiceAnswer answer =
            ServiceCallAnswer(request_, "yh_qm", {{"id", projectNow}, {"phone", number}});
        // No answer, an error page, or credentials turned away (a password change crossing
        // the poll) say nothing about the number: it waits for the next pass.
        if (!answer.Answered() || ServiceReply::IsLoginRefusal(answer.text)) {
            SetCellOf(row, number, NumberRow::kStatus, "");
            return;
        }
        const std::string& reply = answer.text;
        const std::vector<std::string> fields = ServiceReply::Fields(reply);
        if (fields.size() < 3) {
            SetCellOf(row, number, NumberRow::kStatus, reply);
        } else if (ServiceReply::IsStatusOk(fields)) {
            ShowSms(row, number, fields[2]);
        } else {
            SetCellOf(row, number, NumberRow::kStatus, fields[2]);
        }
    }

    // The answer belongs to this number; a number no longer listed takes no answer.
    int SetCellOf(int row, const std::string& number, NumberRow::Column column, const std::string& text) {
        return ui::ListSetCellInRowOf(list_, row, NumberRow::kNumber, number, column, text);
    }

    void ShowSms(int row, const std::string& number, const std::string& sms) {
        row = SetCellOf(row, number, NumberRow::kStatus, kStatusSmsArrived);
        if (row < 0) return;
        SetCellOf(row, number, NumberRow::kSms, sms);
        matcher_.Execute(kCodePattern, sms);
        PlayNotificationSound();
        ui::SetClipboardText(number + sms);
        SetCellOf(row, number, NumberRow::kCode, matcher_.MatchText(1));
        NotifyCodeArrived(number, matcher_.MatchText(1), sms);
    }

    // Measured on the take moment that the take time carries, not on its text: in the hour
    // that repeats when daylight saving time ends, the text names two moments. A take time
    // without its moment counts as long past, so the row is given up rather than polled for
    // ever.
    qint64 SecondsSinceTaken(int row) const {
        const std::optional<QDateTime> taken = ui::ListCellMoment(list_, row, NumberRow::kTakeTime);
        return taken ? taken->secsTo(ui::Now()) : std::numeric_limits<qint64>::max();
    }

    QComboBox* const favourites_;
    ui::ReportList* const list_;
    HttpRequest request_;
    PatternMatcher matcher_;
};

}  // namespace

void CodePollWorker(MainWindow& window) {
    CodePoll(window.Design()).Run();
}

}  // namespace lz
