#include <QRegularExpression>
#include <QTimer>
#include <set>

#include "SendPageFixture.h"
#include "send/SendStatus.h"
#include "sim/Role.h"
#include "support/LocalTimeZone.h"

namespace lz::test {
namespace {

constexpr const char* kTimedOut = "已停止获取原因：300秒内未取到发送结果";

class SendResultWorkerTest : public SendPageFixture {
protected:
    SendResultWorkerTest() { ChooseUnlistedSendProject("[1005]x - {价格}：1.00 - (发短信)"); }

    QDateTime NextCycleStart() { return clock_.Now().addMSecs(clock_.NextWakeIn()); }

    // Starts the worker; it has just ended its first cycle, as the page held no number.
    void StartWorker() {
        StartLoop(send::SendResultWorker);
        ASSERT_EQ(clock_.NextWakeIn(), 5000);
    }

    // With the worker between two cycles: runs one whole cycle and returns the pauses it made.
    std::vector<qint64> RunCycle() {
        std::vector<qint64> pauses;
        EXPECT_EQ(clock_.NextWakeIn(), 5000);
        qint64 pause = Step();
        pauses.push_back(pause);
        while (pause != 5000 && pause >= 0) pauses.push_back(pause = Step());
        return pauses;
    }
};

TEST_F(SendResultWorkerTest, IdlePageCostsNothingButTheFiveSecondWait) {
    StartWorker();
    EXPECT_EQ(RunCycle(), std::vector<qint64>{5000});
    // A number without a take time is not followed either.
    ui::SetEditText(Send().编辑框_发短信_获取号码, "13800000001");
    EXPECT_EQ(RunCycle(), std::vector<qint64>{5000});
    EXPECT_TRUE(sim_.Requests().empty());
}

TEST_F(SendResultWorkerTest, PollReplyDecidesStatusDetailAndSms) {
    struct Case {
        const char* name;
        const char* reply;
        const char* status;
        const char* detail;  // a pattern
        const char* sms;
        bool pollsAgain;
    };
    const Case cases[] = {
        {"no result yet", "0|n|没有收到短信", "没有收到短信", "^没有收到短信 \\[[a-z]\\]$", "", true},
        {"other refusal", "0|n|号码已被平台回收", "号码已被平台回收", "^号码已被平台回收 \\[[a-z]\\]$", "",
         false},
        {"sent", "1|n|短信发送成功，已由卡商发送", "成功", "^短信发送成功，已由卡商发送$", "", false},
        {"failed", "1|n|卡商发送失败", "失败", "^卡商发送失败$", "", false},
        {"neither: a text for the user", "1|n|卡商正在处理", "", "^$", "卡商正在处理", true},
        {"two fields written whole", "0|余额不足", "0|余额不足", "^0\\|余额不足$", "", false},
        {"empty reply keeps polling", "", "", "^$", "", true},
    };
    StartWorker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillPage("13800000001", DateTimeText(NextCycleStart()));
        ui::SetLabelText(Send().透明标签40, "");
        ui::SetEditText(Send().编辑框_发短信_短信内容, "");
        sim_.ClearRequests();
        sim_.ScriptReply("yh_qm", c.reply);

        EXPECT_EQ(RunCycle(), (std::vector<qint64>{400, 5000}));

        ASSERT_EQ(Requests("yh_qm").size(), 1u);
        EXPECT_EQ(Requests("yh_qm")[0].Value("id"), "1005");
        EXPECT_EQ(Requests("yh_qm")[0].Value("phone"), "13800000001");
        EXPECT_EQ(Status(), c.status);
        EXPECT_TRUE(QRegularExpression(QString::fromStdString(c.detail))
                        .match(QString::fromStdString(Detail()))
                        .hasMatch())
            << Detail();
        EXPECT_EQ(ReportedSms(), c.sms);

        sim_.ScriptReply("yh_qm", "0|n|没有收到短信");
        RunCycle();
        EXPECT_EQ(Requests("yh_qm").size(), c.pollsAgain ? 2u : 1u);
        sim_.ClearScript("yh_qm");
    }
}

TEST_F(SendResultWorkerTest, LetterInTheDetailChangesFromPollToPoll) {
    StartWorker();
    FillPage("13800000001", DateTimeText(NextCycleStart()));
    sim_.ScriptReply("yh_qm", "0|n|没有收到短信", 200, -1);
    std::set<std::string> details;
    for (int cycle = 0; cycle < 12; ++cycle) {
        RunCycle();
        details.insert(Detail());
    }
    EXPECT_GT(details.size(), 1u);
}

TEST_F(SendResultWorkerTest, FinalStatusesAreNeverPolledAndOutlastTheLimit) {
    StartWorker();
    for (const char* status : {"成功", "失败", kTimedOut, "短信发送失败"}) {
        for (int age : {0, 301, 900}) {
            SCOPED_TRACE(std::string(status) + " after " + std::to_string(age) + " s");
            FillPage("13800000001", TakenBefore(NextCycleStart(), age), status);
            ui::SetLabelText(Send().透明标签40, "短信发送成功，已由卡商发送");
            EXPECT_EQ(RunCycle(), std::vector<qint64>{5000});
            EXPECT_EQ(Status(), status);
            EXPECT_EQ(Detail(), "短信发送成功，已由卡商发送");
        }
    }
    EXPECT_TRUE(Requests("yh_qm").empty());
}

TEST_F(SendResultWorkerTest, ProjectMustBeAboveOneThousandToBeFollowed) {
    StartWorker();
    for (const char* label : {"[1000]x - {价格}：1.00 - (发短信)", "[999]x - {价格}：1.00 - (发短信)", ""}) {
        SCOPED_TRACE(label);
        ChooseUnlistedSendProject(label);
        // Even far past the limit nothing is written.
        FillPage("13800000001", TakenBefore(NextCycleStart(), 900));
        EXPECT_EQ(RunCycle(), std::vector<qint64>{5000});
        EXPECT_EQ(Status(), "");
    }
    EXPECT_TRUE(Requests("yh_qm").empty());
}

TEST_F(SendResultWorkerTest, GivesUpAfterThreeHundredSecondsWithoutAskingButStillAsksAtThreeHundred) {
    struct Case {
        const char* name;
        std::function<std::string(const QDateTime&)> takeTime;
        const char* status;
        bool gaveUp;
        bool withMoment = true;  // as the take writes it
    };
    const Case cases[] = {
        {"300 s: asks", [](const QDateTime& at) { return TakenBefore(at, 300); }, "", false},
        {"301 s: gives up", [](const QDateTime& at) { return TakenBefore(at, 301); }, "", true},
        {"unexpected text waits for the limit", [](const QDateTime& at) { return TakenBefore(at, 301); },
         "号码已被平台回收", true},
        {"unreadable take time", [](const QDateTime&) { return std::string("昨天"); }, "", true},
        {"typed-over take time is read from its text",
         [](const QDateTime& at) { return TakenBefore(at, 10); }, "", false, false},
        {"typed-over take time past the limit", [](const QDateTime& at) { return TakenBefore(at, 301); }, "",
         true, false},
    };
    StartWorker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillPage("13800000001", c.takeTime(NextCycleStart()), c.status);
        if (!c.withMoment)
            ui::SetEditTextAndMoment(Send().编辑框_发短信_取号时间, c.takeTime(NextCycleStart()),
                                     std::nullopt);
        ui::SetLabelText(Send().透明标签40, "");
        sim_.ClearRequests();
        RunCycle();
        EXPECT_EQ(Requests("yh_qm").size(), c.gaveUp ? 0u : 1u);
        if (c.gaveUp) {
            EXPECT_EQ(Status(), kTimedOut);
            EXPECT_EQ(Detail(), kTimedOut);
        }
    }
}

TEST_F(SendResultWorkerTest, ANumberTakenInTheRepeatedHourIsGivenUpThreeHundredSecondsLater) {
    // Berlin leaves summer time on 25 October 2026: at 03:00 the clocks go back to 02:00, so
    // every time between 02:00 and 03:00 happens twice. The number is taken at the first 02:30.
    const LocalTimeZone berlin("Europe/Berlin");
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(1'792'888'200);
    ASSERT_EQ(DateTimeText(taken), "2026年10月25日2时30分");
    ManualClock autumn(taken.addSecs(301));
    FillPage("13800000001", "", "没有收到短信");
    ui::SetEditTextAndMoment(Send().编辑框_发短信_取号时间, DateTimeText(taken), taken);

    Window().StartLoop([this] { send::SendResultWorker(Send()); });
    ASSERT_TRUE(autumn.WaitForSleepers(1));
    EXPECT_EQ(autumn.NextWakeIn(), 5000);

    EXPECT_EQ(Status(), kTimedOut);
    EXPECT_TRUE(Requests("yh_qm").empty());
    window_.reset();  // the loop waits on this test's clock
}

TEST_F(SendResultWorkerTest, AnswerForANumberTheBoxNoLongerHoldsIsDropped) {
    StartWorker();
    FillPage("13800000001", DateTimeText(NextCycleStart()));
    sim_.SetHang("yh_qm", true);
    EXPECT_EQ(Step(), 400);
    clock_.Advance(400);
    ASSERT_TRUE(WaitForRequests("yh_qm", 1));
    // Meanwhile the user took another number.
    FillPage("13800000002", DateTimeText(clock_.Now()));
    ui::SetLabelText(Send().透明标签40, "");
    sim_.ScriptReply("yh_qm", "1|n|短信发送成功");
    sim_.SetHang("yh_qm", false);
    ASSERT_TRUE(clock_.WaitForSleepers(1));

    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Detail(), "");
    EXPECT_EQ(Number(), "13800000002");
}

TEST_F(SendResultWorkerTest, AnswerHeldUntilANewTakeRunsIsDroppedAndTheNewTakeIsPolled) {
    struct Case {
        const char* name;
        QPushButton* SendPage::*button;
        const char* newNumber;
        // The take waits on this method while the old answer comes in.
        std::string takeWaitsOn;
    };
    const Case cases[] = {
        {"指定取号 keeps the old number in the box", &SendPage::按钮_发短信_指定, "13900000002", "yh_qh"},
        {"取号 brings the same number again", &SendPage::按钮_发短信_获取号码, "13800000001",
         std::string(sim::kNumberSegmentMethod)},
    };
    StartWorker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillPage("13800000001", DateTimeText(NextCycleStart()));
        ui::SetEditText(Send().编辑框_发短信_指定, c.newNumber);
        sim_.ClearRequests();
        sim_.ClearScript("yh_qm");
        sim_.SetHang("yh_qm", true);
        EXPECT_EQ(Step(), 400);
        clock_.Advance(400);
        ASSERT_TRUE(WaitForRequests("yh_qm", 1));
        sim_.ScriptReply("yh_qm", "1|n|短信发送成功");
        sim_.ScriptReply("yh_qh", std::string("1|") + c.newNumber);
        sim_.SetHang(c.takeWaitsOn, true);
        // Once the take waits, the old answer comes; once the worker is done with it, the
        // take goes on.
        bool answered = false;
        QTimer conductor;
        QObject::connect(&conductor, &QTimer::timeout, [&] {
            if (!answered && !sim_.Requests(c.takeWaitsOn).empty()) {
                sim_.SetHang("yh_qm", false);
                answered = true;
            } else if (answered && clock_.Sleepers() == 1) {
                conductor.stop();
                sim_.SetHang(c.takeWaitsOn, false);
            }
        });
        conductor.start(5);

        (Send().*c.button)->click();

        ASSERT_TRUE(answered);
        EXPECT_EQ(Number(), c.newNumber);
        EXPECT_FALSE(TakeTime().empty());
        EXPECT_EQ(Status(), "");
        EXPECT_EQ(Detail(), "");
        // The take's pause moved the clock on: the worker wakes earlier than 5 s from now.
        sim_.ScriptReply("yh_qm", "0|n|没有收到短信");
        EXPECT_EQ(Step(), 400);
        EXPECT_EQ(Step(), 5000);
        EXPECT_EQ(Phones("yh_qm"), (std::vector<std::string>{"13800000001", c.newNumber}));
        EXPECT_EQ(Status(), "没有收到短信");
    }
}

}  // namespace
}  // namespace lz::test
