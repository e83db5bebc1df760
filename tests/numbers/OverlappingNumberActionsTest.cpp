// Two actions on the number list at once, as users overlap them: a release or a re-use from
// the row menu while the whole list is being given back, and a take of the same number
// while an answer for its earlier take is still on its way. Whatever the order, no number
// stays held on the server without a row on screen, none is given back twice, and a code
// lands only on the take it was asked for.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "numbers/NumberRow.h"
#include "sim/NumberMethods.h"
#include "support/PlatformInput.h"
#include "support/WaitUntil.h"
#include "ui/ReportList.h"
#include "window/WholeWindowFixture.h"

namespace lz::test {
namespace {

using namespace std::chrono_literals;

class OverlappingNumberActionsTest : public WholeWindowFixture {
protected:
    OverlappingNumberActionsTest() {
        sim_.WithState([](sim::SimState& state) {
            state.numbers.smsDelay.reset();
            sim::PoolNumber asked;
            asked.number = kAskedNumber;
            asked.province = "北京";
            state.numbers.numbers.push_back(asked);
        });
    }

    static constexpr const char* kAskedNumber = "13400000001";

    void SetUp() override {
        ASSERT_TRUE(ShowWithTakeFavourite1001());
        Window().ShowPage(&Taking());
    }

    ui::ReportList* List() { return Taking().超级列表框_取码_列表框; }
    int Rows() { return ui::ListRowCount(List()); }
    std::string Cell(int row, NumberRow::Column column) { return ui::ListCell(List(), row, column); }
    const auto& Menu() { return Taking().取号功能; }

    // A take of count numbers through 获取手机号, run to its end.
    void TakeNumbers(int count) {
        ui::SetEditText(Taking().编辑框_取号_获取数量, std::to_string(count));
        Taking().按钮_取号_获取号码->click();
        ASSERT_TRUE(AdvanceUntil([&] { return Rows() == count && !Window().WorkersBusy(); }, 60000));
    }

    std::vector<std::string> ShownNumbers() {
        std::vector<std::string> shown;
        for (int row = 0; row < Rows(); ++row) shown.push_back(Cell(row, NumberRow::kNumber));
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // Numbers the simulator has handed to the test user and not got back.
    std::vector<std::string> HeldNumbers() {
        std::vector<std::string> held = sim_.WithState([](sim::SimState& state) {
            std::vector<std::string> numbers;
            for (const sim::PoolNumber& number : state.numbers.numbers)
                if (number.holder == kUser) numbers.push_back(number.number);
            return numbers;
        });
        std::sort(held.begin(), held.end());
        return held;
    }

    // How often each number was asked to be given back (an empty number included).
    std::map<std::string, int> Releases() {
        std::map<std::string, int> times;
        for (const sim::LoggedRequest& request : sim_.Requests("yh_sf"))
            ++times[std::string(request.Value("phone"))];
        return times;
    }

    static std::map<std::string, int> Once(const std::vector<std::string>& numbers) {
        std::map<std::string, int> times;
        for (const std::string& number : numbers) times[number] = 1;
        return times;
    }

    // Right-click on the row and a click on the item of the menu that opens, as queued
    // input, taken by whatever loop runs now.
    void ChooseFromRowMenu(int row, QAction* item) {
        QueueClickAt(List()->viewport(), List()->RowRect(row).center(), Qt::RightButton);
        TakeQueuedInput();
        ASSERT_TRUE(Menu().menu->isVisible()) << "the row menu did not open";
        QueueClickAt(Menu().menu, Menu().menu->actionGeometry(item).center(), Qt::LeftButton);
        TakeQueuedInput();
    }

    // Releases answered this late from now on (0: at once, the waiting ones too).
    void AnswerReleasesAfter(std::chrono::milliseconds delay) { sim_.SetSlow("yh_sf", delay); }

    // Lets the take go on until it has sent `count` releases and waits in the pause after
    // the last of them: it stays there until the test moves time again. Looked at only while
    // every thread waits, right before time would move on.
    bool UntilTakePausesAfterRelease(size_t count) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kWaitBoundMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (clock_.Sleepers() < Window().RunningThreads()) continue;
            const size_t sent = sim_.Requests("yh_sf").size();
            if (sent >= count) return sent == count;
            clock_.Advance(clock_.NextWakeIn());
        }
        return false;
    }
};

struct RowMenuCase {
    const char* name;
    // The row chosen from the menu, and after how many of the walk's releases.
    int row;
    size_t afterReleases;
};

const RowMenuCase kRowMenuCases[] = {
    {"RowAlreadyGivenBack", 0, 3},
    {"RowStillAhead", 6, 3},
};

class ReleaseDuringReleaseAllTest : public OverlappingNumberActionsTest,
                                    public ::testing::WithParamInterface<RowMenuCase> {};

// 释放号码 → Yes with eight rows and releases answered in 0.4 s, and during the walk's pause
// the row menu's 释放号码 → Yes on one row.
TEST_P(ReleaseDuringReleaseAllTest, EveryNumberGoesBackOnceAndTheListEndsEmpty) {
    TakeNumbers(8);
    const std::vector<std::string> taken = ShownNumbers();
    sim_.ClearRequests();
    AnswerReleasesAfter(400ms);
    int pauses = 0;
    clock_.OnWindowThreadPause([&] {
        if (++pauses != static_cast<int>(GetParam().afterReleases)) return;
        ChooseFromRowMenu(GetParam().row, Menu().释放号码);
    });

    QueueClick(Taking().按钮_取号全部释放);
    TakeQueuedInput();
    clock_.OnWindowThreadPause(nullptr);

    ASSERT_GE(pauses, static_cast<int>(GetParam().afterReleases)) << "the walk never paused there";
    EXPECT_EQ(Messages(), (std::vector<std::string>{"释放号码", "释放号码"}));
    EXPECT_EQ(Releases(), Once(taken));
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(HeldNumbers(), std::vector<std::string>{});
    EXPECT_TRUE(Taking().按钮_取号全部释放->isEnabled());
    EXPECT_EQ(ui::LabelText(Taking().透明标签_取号_状态提示), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ReleaseDuringReleaseAllTest, ::testing::ValuesIn(kRowMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReuseInWalkCase {
    const char* name;
    int row;
    int afterReleases;
    // A number taken again before the walk reached it stays, held and shown.
    int rowsLeft;
};

class ReuseDuringReleaseAllTest : public OverlappingNumberActionsTest,
                                  public ::testing::WithParamInterface<ReuseInWalkCase> {};

// 释放号码 → Yes with eight rows, and in the walk's 3rd pause the row menu's 再次使用号码.
TEST_P(ReuseDuringReleaseAllTest, NoNumberIsReleasedTwiceOrHeldWithoutItsRow) {
    TakeNumbers(8);
    const std::string reused = Cell(GetParam().row, NumberRow::kNumber);
    sim_.ClearRequests();
    int pauses = 0;
    clock_.OnWindowThreadPause([&] {
        if (++pauses == GetParam().afterReleases) ChooseFromRowMenu(GetParam().row, Menu().再次使用号码);
    });

    QueueClick(Taking().按钮_取号全部释放);
    TakeQueuedInput();
    clock_.OnWindowThreadPause(nullptr);

    ASSERT_GE(pauses, GetParam().afterReleases) << "the walk never paused there";
    const std::map<std::string, int> releases = Releases();
    EXPECT_EQ(releases.count(""), 0u) << "no release of an empty number";
    for (const auto& [number, times] : releases) EXPECT_EQ(times, 1) << number;
    ASSERT_EQ(Rows(), GetParam().rowsLeft);
    if (GetParam().rowsLeft > 0) {
        EXPECT_EQ(Cell(0, NumberRow::kNumber), reused);
    }
    EXPECT_EQ(HeldNumbers(), ShownNumbers()) << "held on the server means on screen, and the other way round";
}

INSTANTIATE_TEST_SUITE_P(Rows, ReuseDuringReleaseAllTest,
                         ::testing::Values(ReuseInWalkCase{"RowAlreadyGivenBack", 0, 3, 0},
                                           ReuseInWalkCase{"RowStillAhead", 6, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// 获取手机号 with eight rows listed: while the first release waits five seconds for its
// answer, the row menu's 释放号码 → Yes on the first row.
TEST_F(OverlappingNumberActionsTest, ReleaseFromTheMenuWhileATakeEmptiesTheListSendsNothingTwice) {
    TakeNumbers(8);
    const std::vector<std::string> released = ShownNumbers();
    sim_.ClearRequests();
    AnswerReleasesAfter(5000ms);
    ui::SetEditText(Taking().编辑框_取号_获取数量, "1");

    QueueClick(Taking().按钮_取号_获取号码);
    TakeQueuedInput();
    ASSERT_TRUE(AdvanceUntil([&] { return sim_.Requests("yh_sf").size() == 1; }, 10000));
    ChooseFromRowMenu(0, Menu().释放号码);
    AnswerReleasesAfter(0ms);
    ASSERT_TRUE(AdvanceUntil([&] { return !Window().WorkersBusy(); }, 60000));

    EXPECT_EQ(Releases(), Once(released));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, NumberRow::kSequence), "1");
    EXPECT_EQ(HeldNumbers(), ShownNumbers());
}

class ReuseDuringATakeTest : public OverlappingNumberActionsTest,
                             public ::testing::WithParamInterface<RowMenuCase> {};

// 获取手机号 with three rows listed, and in the take's pause after a release the row menu's
// 再次使用号码 on a row it has given back or on one it has not reached yet.
TEST_P(ReuseDuringATakeTest, NoNumberStaysHeldWithoutItsRow) {
    TakeNumbers(3);
    sim_.ClearRequests();
    ui::SetEditText(Taking().编辑框_取号_获取数量, "1");

    QueueClick(Taking().按钮_取号_获取号码);
    TakeQueuedInput();
    ASSERT_TRUE(UntilTakePausesAfterRelease(GetParam().afterReleases));
    ChooseFromRowMenu(GetParam().row, Menu().再次使用号码);
    ASSERT_TRUE(AdvanceUntil([&] { return !Window().WorkersBusy(); }, 60000));

    const std::map<std::string, int> releases = Releases();
    EXPECT_EQ(releases.count(""), 0u) << "no release of an empty number";
    for (const auto& [number, times] : releases) EXPECT_EQ(times, 1) << number;
    EXPECT_EQ(HeldNumbers(), ShownNumbers()) << "held on the server means on screen, and the other way round";
    EXPECT_TRUE(Messages().empty());
}

const RowMenuCase kReuseCases[] = {
    // The first row has been given back already: taking it again now would put a number on
    // the server that the emptied list no longer shows.
    {"RowAlreadyGivenBack", 0, 1},
    // The last row is not given back yet: taken again, it stays on screen and held.
    {"RowStillAhead", 2, 1},
};

INSTANTIATE_TEST_SUITE_P(Rows, ReuseDuringATakeTest, ::testing::ValuesIn(kReuseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RetakeCase {
    const char* name;
    // Takes the asked number anew while its poll waits for the answer.
    std::function<void(OverlappingNumberActionsTest&)> retake;
};

class AnswerForAnEarlierTakeTest : public OverlappingNumberActionsTest,
                                   public ::testing::WithParamInterface<RetakeCase> {
public:
    void SpecifiedTake() {
        QueueClick(Taking().按钮_取号_指定);
        TakeQueuedInput();
    }
    void Reuse() { ChooseFromRowMenu(0, Menu().再次使用号码); }
};

// A poll for 13400000001 is on its way (its answer, 验证码111111, comes after five seconds)
// when the number is taken anew; the old answer must not become the new take's code, and
// the new take is asked about in its turn.
TEST_P(AnswerForAnEarlierTakeTest, LandsNowhereAndTheNewTakeIsPolled) {
    ui::SetEditText(Taking().编辑框_取号_指定, kAskedNumber);
    Taking().按钮_取号_指定->click();
    ASSERT_EQ(Rows(), 1);
    ASSERT_EQ(Cell(0, NumberRow::kNumber), kAskedNumber);
    sim_.ScriptReply("yh_qm", std::string("1|") + kAskedNumber + "|验证码111111");
    sim_.SetSlow("yh_qm", 5000ms);
    ASSERT_TRUE(AdvanceUntil([&] { return !sim_.Requests("yh_qm").empty(); }, 30000));
    const size_t takesBefore = sim_.Requests("yh_qh").size();

    GetParam().retake(*this);
    ASSERT_EQ(sim_.Requests("yh_qh").size(), takesBefore + 1) << "the number was not taken anew";
    const auto retaken = sim_.Requests("yh_qh").back().time;
    sim_.SetSlow("yh_qm", 0ms);
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            const auto polls = sim_.Requests("yh_qm");
            return std::any_of(polls.begin(), polls.end(), [&](const sim::LoggedRequest& poll) {
                return poll.time > retaken && poll.Value("phone") == kAskedNumber;
            });
        },
        30000))
        << "the new take was never asked about";
    ASSERT_TRUE(AdvanceUntil([&] { return Cell(0, NumberRow::kStatus) != "读取中"; }, 10000));

    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell(0, NumberRow::kNumber), kAskedNumber);
    EXPECT_EQ(Cell(0, NumberRow::kCode), "");
    EXPECT_EQ(Cell(0, NumberRow::kSms), "");
    EXPECT_EQ(Cell(0, NumberRow::kStatus), "没有收到短信");
    EXPECT_NE(ui::ClipboardText(), std::string(kAskedNumber) + "验证码111111");
    EXPECT_EQ(HeldNumbers(), std::vector<std::string>{kAskedNumber});
}

INSTANTIATE_TEST_SUITE_P(
    Retakes, AnswerForAnEarlierTakeTest,
    ::testing::Values(RetakeCase{"SpecifiedTake",
                                 [](OverlappingNumberActionsTest& t) {
                                     static_cast<AnswerForAnEarlierTakeTest&>(t).SpecifiedTake();
                                 }},
                      RetakeCase{"Reuse",
                                 [](OverlappingNumberActionsTest& t) {
                                     static_cast<AnswerForAnEarlierTakeTest&>(t).Reuse();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::test
