#include <QThread>
#include <functional>
#include <utility>

#include "NumberPageFixture.h"
#include "numbers/NotificationSound.h"
#include "support/LocalTimeZone.h"

namespace lz::test {
namespace {

// The test clock with one thing that happens the next time a worker reads the time: the
// poll reads it after it has read a row and before it writes to it.
class ClockWithAnEvent : public ui::Clock {
public:
    explicit ClockWithAnEvent(ManualClock& clock) : clock_(clock) { ui::InstallClock(this); }
    ~ClockWithAnEvent() override { ui::InstallClock(&clock_); }

    void OnNextWorkerNow(std::function<void()> event) { event_ = std::move(event); }
    QDateTime Now() override {
        if (QThread::currentThread() != qApp->thread()) {
            if (auto event = std::exchange(event_, nullptr)) event();
        }
        return clock_.Now();
    }
    void Delay(int ms) override { clock_.Delay(ms); }

private:
    ManualClock& clock_;
    std::function<void()> event_;
};

class CodePollWorkerTest : public NumberPageFixture {
protected:
    // The moment the next pass starts: the loop waits its 5000 ms between passes.
    QDateTime NextPassStart() { return clock_.Now().addMSecs(clock_.NextWakeIn()); }

    void StartPolling() {
        StartLoop(CodePollWorker);
        ASSERT_EQ(clock_.NextWakeIn(), 5000);
    }
};

TEST_F(CodePollWorkerTest, GivesUpAfterSixHundredSecondsWithoutAskingButStillAsksAtSixHundred) {
    StartPolling();
    const QDateTime passStart = NextPassStart();
    AddRow("13800000601", "没有收到短信", TakenBefore(passStart, 601));
    AddRow("13800000600", "没有收到短信", TakenBefore(passStart, 600));

    RunPollPass();

    EXPECT_EQ(Cell(0, NumberRow::kStatus), "已停止获取原因：600秒内未取到短信");
    EXPECT_EQ(Phones("yh_qm"), std::vector<std::string>{"13800000600"});
    EXPECT_EQ(Cell(1, NumberRow::kStatus), "该号码已释放");
}

TEST_F(CodePollWorkerTest, ArrivedSmsShowsItsCodePlaysOnceAndGoesOnTheClipboardAfterTheNumber) {
    const std::string number = SimTake();
    AddRow(number, "", DateTimeText(clock_.Now()));
    const std::string sms = "【抖音】您的验证码为482193，请勿泄露。";
    sim_.WithState([&](sim::SimState& state) { sim::InjectSms(state, number, sms); });
    const int soundsBefore = NotificationSoundRequests();

    StartLoop(CodePollWorker);
    FinishPollPass();

    ASSERT_EQ(Requests("yh_qm").size(), 1u);
    EXPECT_EQ(Requests("yh_qm")[0].keys,
              (sim::Keys{{"username", kUser}, {"password", kPassword}, {"id", "1001"}, {"phone", number}}));
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    EXPECT_EQ(Cell(0, NumberRow::kSms), sms);
    EXPECT_EQ(Cell(0, NumberRow::kCode), "482193");
    EXPECT_EQ(ui::ClipboardText(), number + sms);
    EXPECT_EQ(NotificationSoundRequests(), soundsBefore + 1);

    RunPollPass();
    EXPECT_EQ(Requests("yh_qm").size(), 1u) << "an arrived SMS is final";
    EXPECT_EQ(NotificationSoundRequests(), soundsBefore + 1);
}

TEST_F(CodePollWorkerTest, CodeIsTheFirstRunOfDigits) {
    struct Case {
        const char* name;
        const char* sms;
        const char* code;
    };
    const Case cases[] = {
        {"digits in the sender tag win", "【12306】您的验证码为654321。", "12306"},
        {"no digit at all", "【微信】请点击链接完成验证。", ""},
    };
    StartPolling();
    for (const Case& c : cases) {
        AddRow("1380000000" + std::to_string(Rows()), "", DateTimeText(NextPassStart()));
        sim_.ScriptReply("yh_qm", std::string("1|x|") + c.sms);
    }
    RunPollPass();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(cases[row].name);
        EXPECT_EQ(Cell(row, NumberRow::kStatus), "短信已达到");
        EXPECT_EQ(Cell(row, NumberRow::kSms), cases[row].sms);
        EXPECT_EQ(Cell(row, NumberRow::kCode), cases[row].code);
    }
}

TEST_F(CodePollWorkerTest, WhatTheServerSaysDecidesWhetherTheRowIsAskedAgain) {
    struct Case {
        const char* name;
        const char* reply;
        const char* status;
        bool askedAgain;
    };
    const Case cases[] = {
        {"no SMS yet", "0|x|没有收到短信", "没有收到短信", true},
        {"another server text", "0|x|号码已被平台回收", "号码已被平台回收", false},
        {"two fields written whole", "0|余额不足", "0|余额不足", false},
        {"empty reply waits again", "", "", true},
        {"a bar inside the SMS cuts it", "1|x|验证码12|34", "短信已达到", false},
    };
    StartPolling();
    for (const Case& c : cases) {
        AddRow("1390000000" + std::to_string(Rows()), "", DateTimeText(NextPassStart()));
        sim_.ScriptReply("yh_qm", c.reply);
    }
    sim_.ScriptReply("yh_qm", "0|x|没有收到短信", 200, -1);
    RunPollPass();
    RunPollPass();

    const std::vector<std::string> phones = Phones("yh_qm");
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.name);
        const std::string number = Cell(row, NumberRow::kNumber);
        EXPECT_EQ(std::count(phones.begin(), phones.end(), number), c.askedAgain ? 2 : 1);
        if (!c.askedAgain) {
            EXPECT_EQ(Cell(row, NumberRow::kStatus), c.status);
        }
    }
    EXPECT_EQ(Cell(4, NumberRow::kSms), "验证码12");
    EXPECT_EQ(Cell(4, NumberRow::kCode), "12");
}

TEST_F(CodePollWorkerTest, NoProjectAboveNineHundredNinetyNineMeansNoPollsAndNoGivingUp) {
    SelectTakeProject("999");
    StartPolling();
    AddRow("13800000001", "没有收到短信", TakenBefore(NextPassStart(), 700));
    RunPollPass();
    EXPECT_TRUE(Requests("yh_qm").empty());
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "没有收到短信");

    SelectTakeProject("1000");
    RunPollPass();
    EXPECT_TRUE(Requests("yh_qm").empty());
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "已停止获取原因：600秒内未取到短信");
}

TEST_F(CodePollWorkerTest, FinalRowsAreNeverAskedAgain) {
    StartPolling();
    AddRow("13800000001", "短信已达到", TakenBefore(NextPassStart(), 900));
    AddRow("13800000002", "已停止获取原因：600秒内未取到短信", TakenBefore(NextPassStart(), 30));
    AddRow("13800000003", "没有收到短信");  // no take time: not a taken row
    RunPollPass();
    EXPECT_TRUE(Requests("yh_qm").empty());
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    EXPECT_EQ(Cell(1, NumberRow::kStatus), "已停止获取原因：600秒内未取到短信");
}

TEST_F(CodePollWorkerTest, OtherServerTextTurnsIntoTheGiveUpOnceTheTimeHasPassed) {
    StartPolling();
    AddRow("13800000001", "号码已被平台回收", TakenBefore(NextPassStart(), 596));
    RunPollPass();
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "号码已被平台回收");
    RunPollPass();
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "已停止获取原因：600秒内未取到短信");
    EXPECT_TRUE(Requests("yh_qm").empty());
}

TEST_F(CodePollWorkerTest, ANumberTakenInTheRepeatedHourIsGivenUpSixHundredSecondsLater) {
    // Berlin leaves summer time on 25 October 2026: at 03:00 the clocks go back to 02:00, so
    // every time between 02:00 and 03:00 happens twice. The number is taken at the first 02:30.
    const LocalTimeZone berlin("Europe/Berlin");
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(1'792'888'200);
    ASSERT_EQ(DateTimeText(taken), "2026年10月25日2时30分");
    ManualClock autumn(taken.addSecs(601));
    ui::ListAppendRow(List(), {"1", "13800000601", "", "", "没有收到短信", "", DateTimeText(taken), "1001"},
                      ui::CellMoment{NumberRow::kTakeTime, taken}, NewTakeId());

    Window().StartLoop([this] { CodePollWorker(Taking()); });
    ASSERT_TRUE(autumn.WaitForSleepers(1));
    for (qint64 pause = autumn.NextWakeIn(); pause != 5000 && pause >= 0; pause = autumn.NextWakeIn()) {
        autumn.Advance(pause);
        ASSERT_TRUE(autumn.WaitForSleepers(1));
    }

    EXPECT_EQ(Cell(0, NumberRow::kStatus), "已停止获取原因：600秒内未取到短信");
    EXPECT_TRUE(Requests("yh_qm").empty());
    window_.reset();  // the loop waits on this test's clock
}

TEST_F(CodePollWorkerTest, RowIsMarkedReadingWhileItsRequestRuns) {
    StartPolling();
    AddRow("13800000001", "", DateTimeText(NextPassStart()));
    EXPECT_EQ(Step(), 400);
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "读取中");
    EXPECT_TRUE(Requests("yh_qm").empty());
    EXPECT_EQ(Step(), 100);
    EXPECT_EQ(Requests("yh_qm").size(), 1u);
}

TEST_F(CodePollWorkerTest, RequestNamesTheFavouriteChosenWhenItIsSent) {
    StartPolling();
    AddRow("13800000001", "", DateTimeText(NextPassStart()));
    EXPECT_EQ(Step(), 400);
    SelectTakeProject("1002");
    EXPECT_EQ(Step(), 100);
    ASSERT_EQ(Requests("yh_qm").size(), 1u);
    EXPECT_EQ(Requests("yh_qm")[0].Value("id"), "1002");
}

TEST_F(CodePollWorkerTest, AnswerForARowThatMovedUpLandsInThatRow) {
    StartPolling();
    AddRow("13800000001", "短信已达到", DateTimeText(NextPassStart()));
    AddRow("13800000002", "", DateTimeText(NextPassStart()));
    sim_.SetHang("yh_qm", true);
    EXPECT_EQ(Step(), 100);  // the first row is final
    EXPECT_EQ(Step(), 400);
    clock_.Advance(400);
    ASSERT_TRUE(WaitForRequests("yh_qm", 1));
    // The request is under way; the row above goes meanwhile.
    ui::ListDeleteRow(List(), 0);
    sim_.ScriptReply("yh_qm", "1|x|【抖音】您的验证码为556677。");
    sim_.SetHang("yh_qm", false);
    ASSERT_TRUE(clock_.WaitForSleepers(1));

    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    EXPECT_EQ(Cell(0, NumberRow::kCode), "556677");
    EXPECT_EQ(ui::ClipboardText(), "13800000002【抖音】您的验证码为556677。");
}

TEST_F(CodePollWorkerTest, AnswerForARemovedRowIsDropped) {
    StartPolling();
    AddRow("13800000001", "", DateTimeText(NextPassStart()));
    AddRow("13800000002", "没有收到短信", DateTimeText(NextPassStart()));
    sim_.SetHang("yh_qm", true);
    EXPECT_EQ(Step(), 400);
    clock_.Advance(400);
    ASSERT_TRUE(WaitForRequests("yh_qm", 1));
    ui::ListDeleteRow(List(), 0);
    sim_.ScriptReply("yh_qm", "1|x|【抖音】您的验证码为556677。");
    sim_.SetHang("yh_qm", false);
    ASSERT_TRUE(clock_.WaitForSleepers(1));

    EXPECT_EQ(Cell(0, NumberRow::kNumber), "13800000002");
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "没有收到短信");
    EXPECT_EQ(Cell(0, NumberRow::kSms), "");
}

// A release walking the list hands the row out while its poll waits for the answer: the
// SMS, already paid for, is still shown on the row of its take until the walk removes it.
TEST_F(CodePollWorkerTest, AnswerForARowOnItsWayBackStillLandsOnIt) {
    StartPolling();
    AddRow("13800000001", "", DateTimeText(NextPassStart()));
    NumberList numbers(List());
    const TakeId take = numbers.Takes().at(0);
    sim_.SetHang("yh_qm", true);
    EXPECT_EQ(Step(), 400);
    clock_.Advance(400);
    ASSERT_TRUE(WaitForRequests("yh_qm", 1));
    ASSERT_TRUE(numbers.HandOut(take));
    sim_.ScriptReply("yh_qm", "1|x|【抖音】您的验证码为556677。");
    sim_.SetHang("yh_qm", false);
    ASSERT_TRUE(clock_.WaitForSleepers(1));

    EXPECT_EQ(Cell(0, NumberRow::kStatus), "短信已达到");
    EXPECT_EQ(Cell(0, NumberRow::kCode), "556677");
    EXPECT_EQ(ui::ClipboardText(), "13800000001【抖音】您的验证码为556677。");
    // Nothing new starts on it: the next pass does not ask about it.
    ASSERT_TRUE(numbers.Write(take, {{NumberRow::kStatus, ""}}));
    FinishPollPass();
    RunPollPass();
    EXPECT_EQ(Requests("yh_qm").size(), 1u);
}

// A take running meanwhile removes the row the poll has just read (right when it reads
// the time); the neighbour that moves into its place is written nothing meant for the
// removed number, and is asked about under its own take in the same pass.
TEST_F(CodePollWorkerTest, RowRemovedRightBeforeItsReadingMarkLeavesItsNeighbourAlone) {
    StartPolling();
    ClockWithAnEvent clock(clock_);
    AddRow("13800000001", "", TakenBefore(NextPassStart(), 10));
    AddRow("13800000002", "", TakenBefore(NextPassStart(), 10));
    clock.OnNextWorkerNow([this] { ui::ListDeleteRow(List(), 0); });

    RunPollPass();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Phones("yh_qm"), std::vector<std::string>{"13800000002"});
    // The simulator's answer for the neighbour's own number, not a left-over reading mark.
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "该号码已释放");
}

TEST_F(CodePollWorkerTest, RowRemovedRightBeforeItsGiveUpLeavesItsNeighbourAlone) {
    StartPolling();
    ClockWithAnEvent clock(clock_);
    AddRow("13800000001", "没有收到短信", TakenBefore(NextPassStart(), 700));
    AddRow("13800000002", "", TakenBefore(NextPassStart(), 10));
    clock.OnNextWorkerNow([this] { ui::ListDeleteRow(List(), 0); });

    RunPollPass();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Phones("yh_qm"), std::vector<std::string>{"13800000002"});
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "该号码已释放") << "not the give-up of the removed row";
}

}  // namespace
}  // namespace lz::test
