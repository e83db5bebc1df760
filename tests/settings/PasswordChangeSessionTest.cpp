#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>

#include "numbers/NumberRow.h"
#include "settings/ChangePasswordWindow.h"
#include "sim/NumberMethods.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "ui/PartedStatusBar.h"
#include "ui/ReportList.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

constexpr const char* kAnswer = "蓝色";
constexpr const char* kNewPassword = "newpass88";
// The fixture's login password.
constexpr const char* kOldPassword = "secret123";

// The whole window of a logged-in user, its loops running, while the password changes.
class PasswordChangeSessionTest : public WholeWindowFixture {
protected:
    PasswordChangeSessionTest() {
        InstallAccountPages(Window());
        sim_.WithState([](sim::SimState& state) {
            state.numbers.smsDelay.reset();
            sim::Account* account = state.FindAccount(kUser);
            account->securityQuestion = "你喜欢的颜色？";
            account->securityAnswer = kAnswer;
        });
        AccountState::Instance().securityQuestion = "你喜欢的颜色？";
    }

    std::string Cell(int row, NumberRow::Column column) {
        return ui::ListCell(Taking().超级列表框_取码_列表框, row, column);
    }
    int Rows() { return ui::ListRowCount(Taking().超级列表框_取码_列表框); }

    std::string ChangePassword(const std::string& newPassword) {
        ChangePasswordWindow window(&Window());
        Control<QLineEdit>(&window, "编辑框_修改密码_安全答案")->setText(ui::Q(kAnswer));
        Control<QLineEdit>(&window, "编辑框_修改密码_新密码")->setText(ui::Q(newPassword));
        Control<QLineEdit>(&window, "编辑框_修改密码_确认码")->setText(ui::Q(newPassword));
        ui::MessageBox::ClearShown();
        Control<QPushButton>(&window, "按钮_修改密码_保存")->click();
        return ui::MessageBox::Shown().empty() ? "" : ui::MessageBox::Shown().back().text;
    }
};

TEST_F(PasswordChangeSessionTest, TakeAndCodePollWorkWithTheNewPassword) {
    ASSERT_TRUE(ShowWithTakeFavourite1001());

    ASSERT_EQ(ChangePassword(kNewPassword), "修改成功,请重新登录。");
    ui::MessageBox::ClearShown();

    ui::SetEditText(Taking().编辑框_取号_获取数量, "1");
    Taking().按钮_取号_获取号码->click();
    ASSERT_TRUE(AdvanceUntil([this] { return Rows() == 1 && !Window().WorkersBusy(); }, 60000));
    const std::string number = Cell(0, NumberRow::kNumber);
    const std::string sms = sim::VerificationSms("微信", "385172");
    sim_.WithState([&](sim::SimState& state) { ASSERT_TRUE(sim::InjectSms(state, number, sms)); });
    ASSERT_TRUE(AdvanceUntil([this] { return Cell(0, NumberRow::kCode) == "385172"; }, 60000));
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    // The list was empty until the take, so no request of these could leave before the change.
    for (const char* method : {"yh_qh", "yh_qm"}) {
        ASSERT_FALSE(sim_.Requests(method).empty()) << method;
        for (const sim::LoggedRequest& request : sim_.Requests(method))
            EXPECT_EQ(request.Value("password"), kNewPassword) << method;
    }
    // The balance refresh goes over too.
    EXPECT_TRUE(AdvanceUntil(
        [this] {
            const auto refreshes = sim_.Requests("yh_gx");
            return !refreshes.empty() && refreshes.back().Value("password") == kNewPassword;
        },
        60000));
}

// How the server meets a change of password that answers late or never.
struct CrossingCase {
    const char* name;
    bool hang;             // never answered (else answered 8 s late)
    bool bookedOnArrival;  // the server switches when the change comes (else when it answers)
    const char* heldPassword;
    std::string message;
};

constexpr const char* kUnknownChange =
    "修改密码结果未知：服务器无响应。新密码可能已生效：程序先向服务器确认当前的密码，再继续其他操作。"
    "下次登录请先用新密码，登录不上再用原密码。";

class PasswordChangeCrossingTest : public PasswordChangeSessionTest,
                                   public ::testing::WithParamInterface<CrossingCase> {
protected:
    std::string BalancePart() { return Design().状态条1->PartText(1); }
    std::string SimBalance() {
        return sim_.WithState([](sim::SimState& state) { return state.FindAccount(kUser)->balance; });
    }
};

// Two numbers wait for their codes while the password changes; the codes come in during the
// change. Polls and balance refreshes that start meanwhile go out with the password the server
// holds, and no refusal of the credentials ends a row or shows as a balance.
TEST_P(PasswordChangeCrossingTest, WaitingRowsGetTheirCodesAndTheBalanceStaysRight) {
    const CrossingCase& c = GetParam();
    ASSERT_TRUE(ShowWithTakeFavourite1001());
    ui::SetEditText(Taking().编辑框_取号_获取数量, "2");
    Taking().按钮_取号_获取号码->click();
    ASSERT_TRUE(AdvanceUntil([this] { return Rows() == 2 && !Window().WorkersBusy(); }, 60000));
    ASSERT_TRUE(AdvanceUntil(
        [this] { return BalancePart() == "余额:88.50" && !sim_.Requests("yh_qm").empty(); }, 60000));
    const std::string numbers[] = {Cell(0, NumberRow::kNumber), Cell(1, NumberRow::kNumber)};

    sim_.SetBookedOnArrival("xg_mm", c.bookedOnArrival);
    if (c.hang) {
        sim_.SetHang("xg_mm", true);
    } else {
        sim_.SetSlow("xg_mm", std::chrono::seconds(8));
    }
    ChangePasswordWindow window(&Window());
    window.show();
    Control<QLineEdit>(&window, "编辑框_修改密码_安全答案")->setText(ui::Q(kAnswer));
    Control<QLineEdit>(&window, "编辑框_修改密码_新密码")->setText(ui::Q(kNewPassword));
    Control<QLineEdit>(&window, "编辑框_修改密码_确认码")->setText(ui::Q(kNewPassword));
    ui::MessageBox::ClearShown();

    // While the change is out the loops go on: time moves for them, the SMS come in, and a
    // poll gets under way (its row reads "读取中").
    bool changeOut = true;
    bool smsIn = false;
    bool pollDuringChange = false;
    std::vector<std::string> badBalances;
    const QRegularExpression amount(QStringLiteral("^余额:[0-9]+\\.[0-9]{2}$"));
    const QDateTime changeStarted = clock_.Now();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &Window(), [&] {
        if (!amount.match(ui::Q(BalancePart())).hasMatch()) badBalances.push_back(BalancePart());
        if (!changeOut || sim_.Requests("xg_mm").empty()) return;
        if (!smsIn) {
            sim_.WithState([&](sim::SimState& state) {
                for (const std::string& number : numbers)
                    ASSERT_TRUE(
                        sim::InjectSms(state, number, sim::VerificationSms("微信", "6" + number.substr(6))));
            });
            smsIn = true;
        }
        for (int row = 0; row < 2; ++row) pollDuringChange |= Cell(row, NumberRow::kStatus) == "读取中";
        if (clock_.Sleepers() > 0 && clock_.Now() < changeStarted.addSecs(120))
            clock_.Advance(clock_.NextWakeIn());
    });
    ticker.start(200);
    QueueClick(Control<QPushButton>(&window, "按钮_修改密码_保存"));
    TakeQueuedInput();
    changeOut = false;

    ASSERT_EQ(sim_.Requests("xg_mm").size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(smsIn);
    EXPECT_TRUE(pollDuringChange) << "no poll crossed the change";

    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        // The code is the last cell an arriving SMS writes.
        EXPECT_TRUE(AdvanceUntil([&] { return !Cell(row, NumberRow::kCode).empty(); }, 120000))
            << Cell(row, NumberRow::kStatus);
        EXPECT_EQ(Cell(row, NumberRow::kCode), "6" + numbers[row].substr(6));
        EXPECT_EQ(Cell(row, NumberRow::kStatus), "短信已达到");
    }
    // Both SMS are charged; the bar follows the server.
    const std::string charged = SimBalance();
    EXPECT_NE(charged, "88.50");
    EXPECT_TRUE(AdvanceUntil([&] { return BalancePart() == "余额:" + charged; }, 60000)) << BalancePart();
    EXPECT_EQ(badBalances, std::vector<std::string>{});
    EXPECT_EQ(AccountState::Instance().Credentials().password, c.heldPassword);

    // Once the change is out, the session talks to the server with the one password it holds.
    const auto changeTime = sim_.Requests("xg_mm")[0].time;
    for (const char* method : {"yh_qm", "yh_gx"}) {
        const auto requests = sim_.Requests(method);
        ASSERT_FALSE(requests.empty()) << method;
        EXPECT_GT(requests.back().time, changeTime) << method;
        EXPECT_EQ(requests.back().Value("password"), c.heldPassword) << method;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PasswordChangeCrossingTest,
    ::testing::Values(
        CrossingCase{"LateAndSwitchedOnArrival", false, true, kNewPassword, "修改成功,请重新登录。"},
        CrossingCase{"LateAndSwitchedOnAnswer", false, false, kNewPassword, "修改成功,请重新登录。"},
        CrossingCase{"UnansweredAndSwitched", true, true, kNewPassword, kUnknownChange},
        CrossingCase{"UnansweredAndKept", true, false, kOldPassword, kUnknownChange}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::test
