// A server that is down, or that answers with a broken reply, shows in the status bar's
// note from every workflow, leaves the design's own status-bar parts and messages as they
// are, and goes away with the first call that gets an answer.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <random>

#include "funds/BalanceWorker.h"
#include "numbers/NumberList.h"
#include "records/RecordFeatures.h"
#include "records/SmsRecordPage.h"
#include "support/PageOf.h"
#include "support/WaitUntil.h"
#include "ui/PartedStatusBar.h"
#include "ui/ReportList.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

// The whole window after login with its first activation done, the favourite 1001 on the
// 取号 page and the record pages wired. The balance loop is not among its loops: a test
// starts it when it wants it, so no call of its comes in between the calls under test.
class ServerOutageTest : public WholeWindowFixture {
protected:
    ServerOutageTest() { InstallRecordFeatures(Window()); }

    void SetUp() override {
        ASSERT_TRUE(ShowWithTakeFavourite1001());
        ASSERT_TRUE(AdvanceUntil([this] { return !Window().WorkersBusy(); }, 60000));
        ASSERT_EQ(Note(), "");
        partsBefore_ = Parts();
        ASSERT_EQ(partsBefore_[1], "余额:88.50");
    }

    ui::PartedStatusBar* Bar() { return Design().状态条1; }
    std::string Note() { return Bar()->NoteText(); }
    std::vector<std::string> Parts() {
        std::vector<std::string> parts;
        for (int part = 0; part < Bar()->PartCount(); ++part) parts.push_back(Bar()->PartText(part));
        return parts;
    }
    int Rows() { return ui::ListRowCount(Taking().超级列表框_取码_列表框); }

    // Lets window events and worker pauses pass until the note reads text.
    ::testing::AssertionResult NoteBecomes(const std::string& text) {
        if (AdvanceUntil([&] { return Note() == text; }, 60000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the note reads \"" << Note() << "\", not \"" << text << "\"";
    }

    void Take() {
        ui::SetEditText(Taking().编辑框_取号_获取数量, "1");
        Taking().按钮_取号_获取号码->click();
        ASSERT_TRUE(AdvanceUntil([this] { return !Window().WorkersBusy(); }, 60000));
    }

    void StartBalanceLoop() {
        MainWindow* window = &Window();
        Window().StartLoop([window] { BalanceWorker(*window, std::mt19937(7)); });
    }

    std::vector<std::string> partsBefore_;
};

TEST_F(ServerOutageTest, TakeRecordsAndBalanceShowTheOutageAndTheFirstAnswerClearsIt) {
    sim_.Stop();

    Take();
    EXPECT_TRUE(NoteBecomes("取号：连接服务器失败"));
    EXPECT_EQ(Rows(), 0);

    // Each failing workflow keeps its place in the note, in the order they began to fail.
    PageOf<SmsRecordPage>(Window()).超级按钮_短信明细_刷新->click();
    EXPECT_TRUE(NoteBecomes("取号：连接服务器失败；短信明细：连接服务器失败"));
    EXPECT_EQ(ui::LabelText(PageOf<SmsRecordPage>(Window()).透明标签_短信明细_页数), "0/0");

    StartBalanceLoop();
    EXPECT_TRUE(NoteBecomes("取号：连接服务器失败；短信明细：连接服务器失败；余额：连接服务器失败"));

    // Beside the design's own texts, which stay as they were: no message, the same parts.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Parts(), partsBefore_);
    EXPECT_TRUE(Window().isEnabled());

    sim_.Restart();
    sim_.WithState([](sim::SimState& state) { state.FindAccount(kUser)->balance = "86.50"; });
    // The balance loop asks again within 19 s of the test clock; its answer speaks for the
    // balance alone.
    EXPECT_TRUE(NoteBecomes("取号：连接服务器失败；短信明细：连接服务器失败"));
    EXPECT_EQ(Bar()->PartText(1), "余额:86.50");
    Take();
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(NoteBecomes("短信明细：连接服务器失败"));
    PageOf<SmsRecordPage>(Window()).超级按钮_短信明细_刷新->click();
    EXPECT_TRUE(NoteBecomes(""));
}

TEST_F(ServerOutageTest, ABrokenReplyIsShownAndARefusalIsAnAnswer) {
    sim_.ScriptReply("yh_mx", "", 500);
    PageOf<SmsRecordPage>(Window()).超级按钮_短信明细_刷新->click();
    EXPECT_TRUE(NoteBecomes("短信明细：服务器回复有误"));

    // The server's own refusal clears it, and the page shows it as it always has.
    sim_.ScriptReply("yh_mx", "0|暂无记录");
    PageOf<SmsRecordPage>(Window()).超级按钮_短信明细_刷新->click();
    EXPECT_TRUE(NoteBecomes(""));
    EXPECT_EQ(ui::LabelText(PageOf<SmsRecordPage>(Window()).透明标签_短信明细_页数), "0/0");
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(ServerOutageTest, APollThatKeepsFailingLeavesOneNote) {
    sim_.ScriptReply("yh_qm", "", 503, -1);
    const QDateTime taken = clock_.Now();
    NumberList(Taking().超级列表框_取码_列表框).Add("13800000001", "1001", taken);
    const int barChildren = static_cast<int>(Bar()->children().size());

    ASSERT_TRUE(AdvanceUntil([this] { return sim_.Requests("yh_qm").size() >= 20; }, 300000));
    EXPECT_TRUE(NoteBecomes("读取短信：服务器回复有误"));

    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Bar()->children().size(), barChildren) << "nothing piles up in the status bar";
    EXPECT_EQ(Parts(), partsBefore_);

    sim_.ClearScript("yh_qm");
    EXPECT_TRUE(NoteBecomes(""));
}

// A poll that keeps failing while the balance refresh answers: the note names the poll in
// every sample, not only between two balance answers.
TEST_F(ServerOutageTest, AnswersOfAnotherWorkflowLeaveAFailingPollInTheNote) {
    sim_.ScriptReply("yh_qm", "<html><body>502 Bad Gateway</body></html>", 502, -1);
    NumberList(Taking().超级列表框_取码_列表框).Add("13800000001", "1001", clock_.Now());
    StartBalanceLoop();
    EXPECT_TRUE(NoteBecomes("读取短信：服务器回复有误"));

    const size_t refreshesBefore = sim_.Requests("yh_gx").size();
    int samples = 0;
    std::vector<std::string> notesSeen;
    const QDateTime end = clock_.Now().addSecs(60);
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            ++samples;
            if (Note() != "读取短信：服务器回复有误") notesSeen.push_back(Note());
            return clock_.Now() > end;
        },
        70000));
    EXPECT_GE(sim_.Requests("yh_gx").size(), refreshesBefore + 3) << "the balance refresh answered meanwhile";
    EXPECT_GT(samples, 50);
    EXPECT_EQ(notesSeen, std::vector<std::string>{});

    sim_.ClearScript("yh_qm");
    EXPECT_TRUE(NoteBecomes(""));
}

// The same with a poll that hangs past its time-out: the balance refresh keeps answering
// while the poll hangs, and every sample still shows the note.
TEST_F(ServerOutageTest, AHungPollStaysInTheNoteWhileTheBalanceIsAnswered) {
    sim_.SetHang("yh_qm", true);
    NumberList(Taking().超级列表框_取码_列表框).Add("13800000001", "1001", clock_.Now());
    StartBalanceLoop();
    EXPECT_TRUE(NoteBecomes("读取短信：服务器无响应"));

    // Real time: a hung poll holds the test clock, so the balance loop is moved on by hand
    // every 3 s (some 200 s of test time, well inside the row's 600 s), until the next hung
    // poll has run into its time-out too.
    const size_t pollsBefore = sim_.Requests("yh_qm").size();
    const size_t refreshesBefore = sim_.Requests("yh_gx").size();
    std::vector<std::string> notesSeen;
    int samples = 0;
    QElapsedTimer timer;
    timer.start();
    qint64 forcedAt = 0;
    while (sim_.Requests("yh_qm").size() < pollsBefore + 2 && timer.elapsed() < kWaitBoundMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ++samples;
        if (Note() != "读取短信：服务器无响应") notesSeen.push_back(Note());
        const int sleepers = clock_.Sleepers();
        if (sleepers > 0 && sleepers >= Window().RunningThreads()) {
            clock_.Advance(clock_.NextWakeIn());
        } else if (sleepers > 0 && timer.elapsed() - forcedAt > 3000) {
            // Far enough for the balance loop's longest pause, whoever else sleeps.
            forcedAt = timer.elapsed();
            clock_.Advance(kLongestBalanceWaitMs);
        }
    }
    ASSERT_GE(sim_.Requests("yh_qm").size(), pollsBefore + 2);
    EXPECT_GE(sim_.Requests("yh_gx").size(), refreshesBefore + 2) << "the balance refresh answered meanwhile";
    EXPECT_GT(samples, 100);
    EXPECT_EQ(notesSeen, std::vector<std::string>{});

    sim_.SetHang("yh_qm", false);
    EXPECT_TRUE(NoteBecomes(""));
}

}  // namespace
}  // namespace lz::test
