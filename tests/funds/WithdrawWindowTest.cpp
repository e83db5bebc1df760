#include <sys/socket.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "FundsWindowFixture.h"
#include "funds/WithdrawWindow.h"
#include "support/LoopbackPort.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "support/SimClient.h"
#include "ui/Text.h"

namespace lz::test {
namespace {

class WithdrawWindowTest : public FundsWindowFixture {
protected:
    WithdrawWindowTest()
        : window_(unknown_, [this] {
              ++reloads_;
              messagesAtReload_ = Messages().size();
              return ListedWithdrawals{};
          }) {
        window_.show();
    }

    QLineEdit* AmountBox() { return Control<QLineEdit>(&window_, "编辑框4"); }

    void WithdrawAmount(const std::string& amount) {
        AmountBox()->setText(ui::Q(amount));
        Control<QPushButton>(&window_, "按钮5")->click();
    }

    std::string SimWithdrawable() {
        return sim_.WithState([](sim::SimState& state) { return state.FindAccount(kUser)->withdrawable; });
    }

    int reloads_ = 0;
    size_t messagesAtReload_ = 0;
    UnknownWithdrawals unknown_;
    WithdrawWindow window_;
};

TEST_F(WithdrawWindowTest, HasItsDesign) {
    EXPECT_EQ(ui::S(window_.windowTitle()), "澜泽通用户端提现");
    EXPECT_EQ(window_.size(), QSize(398, 129));
    EXPECT_EQ(ui::S(Control<QPushButton>(&window_, "按钮5")->text()), "确定");
    QTest::keyClicks(AmountBox(), QStringLiteral("1a0.5-"));
    EXPECT_EQ(ui::S(AmountBox()->text()), "105-");
}

struct AmountCase {
    const char* name;
    const char* amount;
    bool sent;
};

class WithdrawAmountTest : public WithdrawWindowTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(WithdrawAmountTest, LessThanTenIsRefusedAtHome) {
    sim_.ScriptReply("tj", "暂停提现");
    WithdrawAmount(GetParam().amount);
    const auto requests = sim_.Requests("tj");
    ASSERT_EQ(requests.size(), GetParam().sent ? 1u : 0u);
    if (GetParam().sent) {
        EXPECT_EQ(requests[0].Value("j"), GetParam().amount);
        EXPECT_EQ(Messages(), std::vector<std::string>{"暂停提现"});
    } else {
        EXPECT_EQ(Messages(), std::vector<std::string>{"提现金额最低10元起"});
    }
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(reloads_, 0);
}

INSTANTIATE_TEST_SUITE_P(Amounts, WithdrawAmountTest,
                         ::testing::Values(AmountCase{"Nine", "9", false}, AmountCase{"Empty", "", false},
                                           AmountCase{"Negative", "-20", false},
                                           AmountCase{"Ten", "10", true},
                                           AmountCase{"TenThenJunk", "10-5", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WithdrawWindowTest, AnAcceptedWithdrawalReloadsTheListBeforeItsMessageAndCloses) {
    WithdrawAmount("10");
    EXPECT_EQ(reloads_, 1);
    EXPECT_EQ(messagesAtReload_, 0u);
    EXPECT_EQ(Messages(), std::vector<std::string>{"提现申请已提交，处理中"});
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(window_.result(), QDialog::Accepted);
    EXPECT_EQ(SimWithdrawable(), "2.00");
}

struct RefusedCase {
    const char* name;
    std::string reply;
    int status;
    std::string message;
};

class WithdrawRefusedTest : public WithdrawWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(WithdrawRefusedTest, ShowsTheReplyAndStaysWithTheAmount) {
    if (!GetParam().reply.empty() || GetParam().status != 200) {
        sim_.ScriptReply("tj", GetParam().reply, GetParam().status);
    }
    WithdrawAmount("100");
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(ui::S(AmountBox()->text()), "100");
    EXPECT_EQ(reloads_, 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, WithdrawRefusedTest,
                         ::testing::Values(RefusedCase{"AboveWithdrawable", "", 200,
                                                       "可提现余额不足，当前可提现12.00元"},
                                           RefusedCase{"LongReplyIsCut", std::string(2500, 'x'), 200,
                                                       std::string(2000, 'x') + "…"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tj the server never answered may still have been booked. The user is sent to the
// withdrawal list, which has been reloaded, and this window sends no second tj.
struct UnansweredCase {
    const char* name;
    bool reachable;  // false: nothing listens where the withdrawal goes
    const char* body = "";
    int status = 200;
};

class WithdrawUnansweredTest : public WithdrawWindowTest,
                               public ::testing::WithParamInterface<UnansweredCase> {
protected:
    ~WithdrawUnansweredTest() override {
        if (closedPort_ >= 0) ::close(closedPort_);
    }

    void MakeUnreachable() {
        // Bound but not listening: every connection is refused.
        closedPort_ = ::socket(AF_INET, SOCK_STREAM, 0);
        ServerConfig& config = ServerConfig::Instance();
        config.ports.withdraw = BindToLoopback(closedPort_);
        config.SetHost(config.host);
    }

    int closedPort_ = -1;
};

TEST_P(WithdrawUnansweredTest, SaysTheResultIsUnknownReloadsTheListAndTakesNoSecondPress) {
    if (GetParam().reachable) {
        // A proxy or a failing server: an error status with a text no method gives, or nothing.
        sim_.ScriptReply("tj", GetParam().body, GetParam().status);
    } else {
        MakeUnreachable();
    }
    WithdrawAmount("10");
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "提现结果未知：服务器没有回复。请在提现记录中查看这笔提现是否已提交。"});
    EXPECT_EQ(reloads_, 1);
    EXPECT_EQ(messagesAtReload_, 0u);
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(ui::S(AmountBox()->text()), "10");
    QPushButton* submit = Control<QPushButton>(&window_, "按钮5");
    EXPECT_FALSE(submit->isEnabled());

    // The server is back; neither a click nor Enter reaches it from this window.
    PointClientAt(sim_);
    const size_t sent = sim_.Requests("tj").size();
    window_.activateWindow();
    QueueClick(submit);
    TakeQueuedInput();
    QueueKey(&window_, Qt::Key_Return);
    TakeQueuedInput();
    EXPECT_EQ(sim_.Requests("tj").size(), sent);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(reloads_, 1);

    // A window opened afresh submits again.
    WithdrawWindow again(unknown_, [] { return ListedWithdrawals{}; });
    again.show();
    EXPECT_TRUE(Control<QPushButton>(&again, "按钮5")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Failures, WithdrawUnansweredTest,
                         ::testing::Values(UnansweredCase{"BrokenReply", true, "Bad Gateway", 502},
                                           UnansweredCase{"EmptyBody", true, "", 200},
                                           UnansweredCase{"Unreachable", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::test
