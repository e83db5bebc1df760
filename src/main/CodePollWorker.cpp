#include "main/CodePollWorker.h"

#include <limits>
#include <optional>

#include "main/CodeNotification.h"
#include "main/DateTimeText.h"
#include "main/MainWindow.h"
#include "main/MainWindowDesign.h"
#include "main/NotificationSound.h"
#include "main/NumberRow.h"
#include "main/NumberRowLookup.h"
#include "main/TakeProject.h"
#include "net/HttpRequest.h"
#include "service/ServiceCall.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "text/PatternMatcher.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/Worker.h"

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
        if (SecondsSince(takeTime) > kGiveUpAfterSeconds) {
            ui::ListSetCell(list_, row, NumberRow::kStatus, kStatusGivenUp);
            return;
        }
        if (!status.empty() && !Contains(status, kStatusNoSmsYet)) return;

        ui::ListSetCell(list_, row, NumberRow::kStatus, kStatusReading);
        ui::Delay(kPauseBeforeRequestMs);
        // The favourite may have been switched during the pause: ask under the one chosen now.
        const std::string projectNow = ReadTakeProject(favourites_).idText;
        const std::string reply = ServiceCall(request_, "yh_qm", {{"id", projectNow}, {"phone", number}});
        // The list may have changed while the request ran; the answer belongs to this number.
        const int current = CurrentRowOf(list_, row, number);
        if (current < 0) return;
        const std::vector<std::string> fields = ServiceReply::Fields(reply);
        if (fields.size() < 3) {
            ui::ListSetCell(list_, current, NumberRow::kStatus, reply);
        } else if (ServiceReply::IsStatusOk(fields)) {
            ShowSms(current, number, fields[2]);
        } else {
            ui::ListSetCell(list_, current, NumberRow::kStatus, fields[2]);
        }
    }

    void ShowSms(int row, const std::string& number, const std::string& sms) {
        ui::ListSetCell(list_, row, NumberRow::kStatus, kStatusSmsArrived);
        ui::ListSetCell(list_, row, NumberRow::kSms, sms);
        matcher_.Execute(kCodePattern, sms);
        PlayNotificationSound();
        ui::SetClipboardText(number + sms);
        ui::ListSetCell(list_, row, NumberRow::kCode, matcher_.MatchText(1));
        NotifyCodeArrived(number, matcher_.MatchText(1), sms);
    }

    // A take time that cannot be read counts as long past, so the row is given up rather
    // than polled for ever.
    static qint64 SecondsSince(const std::string& takeTime) {
        const std::optional<QDateTime> taken = ParseDateTimeText(takeTime);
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
