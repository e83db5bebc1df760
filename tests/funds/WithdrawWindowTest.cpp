#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "FundsWindowFixture.h"
#include "funds/WithdrawWindow.h"
#include "support/Modal.h"
#include "ui/Text.h"

namespace lz::test {
namespace {

class WithdrawWindowTest : public FundsWindowFixture {
protected:
    WithdrawWindowTest()
        : window_([this] {
              ++reloads_;
              messagesAtReload_ = Messages().size();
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
                                           RefusedCase{"FailedRequest", "", 503, ""},
                                           RefusedCase{"LongReplyIsCut", std::string(2500, 'x'), 200,
                                                       std::string(2000, 'x') + "…"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::test
