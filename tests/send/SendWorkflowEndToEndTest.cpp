#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "numbers/DateTimeText.h"
#include "send/SendPage.h"
#include "send/SendStatus.h"
#include "support/PageOf.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

class SendWorkflowEndToEndTest : public WholeWindowFixture {
protected:
    SendPage& Send() { return PageOf<SendPage>(Window()); }

    // Logs in with the send project 1005 as the only favourite and takes a number for it.
    void ShowWindowAndTakeANumber() {
        AddFavourites({"1005"});
        Window().show();
        ASSERT_TRUE(AdvanceUntil(
            [this] {
                return Window().isEnabled() &&
                       ui::ComboSelectedText(Send().组合框_发短信_项目列表).starts_with("[1005]");
            },
            60000));
        Design().超级按钮_发短信->click();
        Send().按钮_发短信_获取号码->click();
        number_ = ui::EditText(Send().编辑框_发短信_获取号码);
        ASSERT_FALSE(number_.empty());
        taken_ = *ParseDateTimeText(ui::EditText(Send().编辑框_发短信_取号时间));
    }

    std::string Status() { return ui::EditText(Send().编辑框_发短信_取码状态); }
    std::string Detail() { return ui::LabelText(Send().透明标签40); }
    size_t Polls() {
        size_t polls = 0;
        for (const sim::LoggedRequest& request : sim_.Requests("yh_qm"))
            polls += request.Value("phone") == number_;
        return polls;
    }

    std::string number_;
    QDateTime taken_;
};

TEST_F(SendWorkflowEndToEndTest, SentTextReportsSuccessAndPollingStops) {
    sim_.WithState(
        [](sim::SimState& state) { state.numbers.sendResultDelay = std::chrono::milliseconds(0); });
    ShowWindowAndTakeANumber();
    const std::string sender = ui::ComboSelectedText(Send().组合框_发送号码);
    ASSERT_FALSE(sender.empty());

    ui::SetEditText(Send().编辑框_发短信_发送内容, "CANCEL");
    Send().按钮_发短信_提交发短信内容->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"1|发送内容提交成功等待卡商发送短信"});

    // The status and the detail of one answer are written together.
    ASSERT_TRUE(AdvanceUntil([this] { return Status() == send::kResultSent; }, 60000)) << Status();
    EXPECT_EQ(Detail(), "短信发送成功，已由卡商发送至" + sender);
    const size_t polls = Polls();
    EXPECT_GE(polls, 1u);

    const QDateTime resultAt = clock_.Now();
    ASSERT_TRUE(AdvanceUntil([&] { return resultAt.secsTo(clock_.Now()) >= 60; }, 70000));
    EXPECT_EQ(Polls(), polls);
    EXPECT_EQ(Status(), send::kResultSent);
}

TEST_F(SendWorkflowEndToEndTest, NumberWithoutAResultIsGivenUpAfterThreeHundredSeconds) {
    sim_.WithState([](sim::SimState& state) { state.numbers.sendResultDelay.reset(); });
    ShowWindowAndTakeANumber();

    ASSERT_TRUE(AdvanceUntil([this] { return Status() == send::kTimedOutText; }, 400000)) << Status();
    EXPECT_GT(taken_.secsTo(clock_.Now()), 300);
    EXPECT_EQ(Detail(), send::kTimedOutText);
    // Asked about every 5.4 seconds until then.
    EXPECT_GT(Polls(), 50u);
    EXPECT_LT(Polls(), 60u);

    const size_t polls = Polls();
    const QDateTime gaveUpAt = clock_.Now();
    ASSERT_TRUE(AdvanceUntil([&] { return gaveUpAt.secsTo(clock_.Now()) >= 30; }, 40000));
    EXPECT_EQ(Polls(), polls);
}

}  // namespace
}  // namespace lz::test
