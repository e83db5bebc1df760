#include "funds/BalanceWorker.h"

#include "async/StoppableThread.h"
#include "net/HttpRequest.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/Text.h"
#include "window/MainWindow.h"

namespace lz {
namespace {

constexpr int kBalancePart = 1;
constexpr int kWithdrawablePart = 2;

}  // namespace

int NextBalanceWait(std::mt19937& random) {
    return std::uniform_int_distribution<int>(kShortestBalanceWaitMs, kLongestBalanceWaitMs)(random);
}

void BalanceWorker(MainWindow& window) {
    BalanceWorker(window,
                  std::mt19937(static_cast<std::mt19937::result_type>(ui::Now().toMSecsSinceEpoch())));
}

void BalanceWorker(MainWindow& window, std::mt19937 random) {
    ui::PartedStatusBar* bar = window.Design().状态条1;
    HttpRequest request;
    while (!async::StopRequested()) {
        // AccountState keeps the amounts of the login; only the status bar follows the server.
        // An error page or a refusal of the credentials ("0|帐号或密码错误") is no balance.
        const ServiceAnswer answer = Call("yh_gx", {.request = &request});
        const bool told = answer.Answered() && !ServiceReply::IsLoginRefusal(answer.text);
        const std::vector<std::string> fields = told ? Split(answer.text, "|") : std::vector<std::string>{};
        if (fields.size() >= 2) {
            ui::SetStatusPart(bar, kBalancePart, "余额:" + ui::S(ui::ShownText(fields[0])));
            ui::SetStatusPart(bar, kWithdrawablePart, "可提现:" + ui::S(ui::ShownText(fields[1])));
        }
        ui::Delay(NextBalanceWait(random));
    }
}

}  // namespace lz
