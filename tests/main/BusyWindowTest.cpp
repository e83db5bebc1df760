// A window busy with a call drops the input given to it instead of carrying it out after
// the call.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "support/HeldRequest.h"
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

    int Page() { return Design().高级选择夹1->currentIndex(); }
};

TEST_F(BusyWindowTest, TakeClickedAgainDuringTheTakeHoldsAndShowsOneNumber) {
    AddFavourites({"1005"});
    Activate();
    Window().ShowPage(MainWindowDesign::kSendPage);
    QPushButton* take = Design().按钮_发短信_获取号码;
    auto clickAgain = InputWhileHeld(sim_, "yh_qh", [take] { QueueClick(take); });

    QTest::mouseClick(take, Qt::LeftButton);
    TakeQueuedInput();

    EXPECT_EQ(sim_.Requests("yh_qh").size(), 1u);
    const std::vector<std::string> held = HeldNumbers();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(ui::EditText(Design().编辑框_发短信_获取号码), held[0]);
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(BusyWindowTest, PageButtonClickedDuringAHungLoadSwitchesNothingLater) {
    Activate();
    auto clickTakePage = InputWhileHeld(sim_, "yh_zs_lb", [this] { QueueClick(Design().超级按钮_收短信); });

    QTest::mouseClick(Design().超级按钮_专属对接, Qt::LeftButton);
    TakeQueuedInput();

    EXPECT_EQ(Page(), MainWindowDesign::kOwnDockingPage);
    EXPECT_EQ(sim_.Requests("yh_zs_lb").size(), 1u);
    EXPECT_TRUE(Window().isEnabled());
}

}  // namespace
}  // namespace lz::test
