// A window busy with a call drops the input given to it instead of carrying it out after
// the call, and stays disabled until the last of its overlapping busy sections has ended.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <atomic>
#include <functional>

#include "MainWindowFixture.h"
#include "catalogue/ProjectFavourites.h"
#include "docking/OwnDockingPage.h"
#include "docking/OwnDockings.h"
#include "docking/PublicDockingPage.h"
#include "support/HeldRequest.h"
#include "support/PageOf.h"
#include "support/PlatformInput.h"
#include "ui/ReportList.h"

namespace lz::test {
namespace {

class BusyWindowTest : public MainWindowFixture {
protected:
    // Numbers the simulator has handed to the test user and not got back.
    std::vector<std::string> HeldNumbers() {
        return sim_.WithState([](sim::SimState& state) {
            std::vector<std::string> held;
            for (const sim::PoolNumber& number : state.numbers.numbers) {
                if (number.holder == kUser) held.push_back(number.number);
            }
            return held;
        });
    }
};

TEST_F(BusyWindowTest, TakeClickedAgainDuringTheTakeHoldsAndShowsOneNumber) {
    AddFavourites({"1005"});
    Activate();
    Window().ShowPage(&PageOf<SendPage>(Window()));
    QPushButton* take = PageOf<SendPage>(Window()).按钮_发短信_获取号码;
    auto clickAgain = InputWhileHeld(sim_, "yh_qh", [take] { QueueClick(take); });

    QTest::mouseClick(take, Qt::LeftButton);
    TakeQueuedInput();

    EXPECT_EQ(sim_.Requests("yh_qh").size(), 1u);
    const std::vector<std::string> held = HeldNumbers();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(ui::EditText(PageOf<SendPage>(Window()).编辑框_发短信_获取号码), held[0]);
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(BusyWindowTest, PageButtonClickedDuringAHungLoadSwitchesNothingLater) {
    Activate();
    auto clickTakePage = InputWhileHeld(sim_, "yh_zs_lb", [this] { QueueClick(Design().超级按钮_收短信); });

    QTest::mouseClick(Design().超级按钮_专属对接, Qt::LeftButton);
    TakeQueuedInput();

    EXPECT_EQ(Design().高级选择夹1->currentWidget(), &PageOf<OwnDockingPage>(Window()));
    EXPECT_EQ(sim_.Requests("yh_zs_lb").size(), 1u);
    EXPECT_TRUE(Window().isEnabled());
}

class OverlappingSectionsTest;

struct SectionCase {
    const char* name;
    // Runs a busy section of the window from its begin to its end.
    std::function<void(OverlappingSectionsTest&)> run;
};

class OverlappingSectionsTest : public BusyWindowTest, public ::testing::WithParamInterface<SectionCase> {
public:
    void RunFillerWorker() {
        std::atomic<bool> done = false;
        Window().StartWorker([this, take = Taking().ProjectControls(), &done] {
            FillTakeFavourites(Window(), take);
            done = true;
        });
        ASSERT_TRUE(Settle([&done] { return done.load(); }));
    }
    void RunOwnDockingLoad() { docking::RefreshDockings(PageOf<OwnDockingPage>(Window())); }
};

TEST_P(OverlappingSectionsTest, WindowStaysDisabledUntilTheLastSectionEnds) {
    Activate();
    sim_.SetHang("yh_zs_gk_lb", true);
    QueueClick(Design().超级按钮_公开对接);
    TakeQueuedInput();
    ASSERT_TRUE(Settle([this] { return sim_.Requests("yh_zs_gk_lb").size() == 1; }));
    ASSERT_FALSE(Window().isEnabled());

    GetParam().run(*this);
    EXPECT_FALSE(Window().isEnabled()) << "one section ended, the public docking load still runs";
    QueueClick(Design().超级按钮_公开对接);
    TakeQueuedInput();

    sim_.SetHang("yh_zs_gk_lb", false);
    ASSERT_TRUE(Settle([this] { return !Window().WorkersBusy(); }));
    EXPECT_EQ(sim_.Requests("yh_zs_gk_lb").size(), 1u);
    EXPECT_EQ(ui::ListRowCount(PageOf<PublicDockingPage>(Window()).超级列表框_公开专属列表), 40);
    EXPECT_TRUE(Window().isEnabled());
    EXPECT_TRUE(PageOf<PublicDockingPage>(Window()).进度条7->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Sections, OverlappingSectionsTest,
                         ::testing::Values(SectionCase{"FavouritesFillerOnAWorker",
                                                       &OverlappingSectionsTest::RunFillerWorker},
                                           SectionCase{"OwnDockingLoadOnTheWindowThread",
                                                       &OverlappingSectionsTest::RunOwnDockingLoad}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::test
