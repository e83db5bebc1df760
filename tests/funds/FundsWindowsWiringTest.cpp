#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "catalogue/ApplyProjectWindow.h"
#include "funds/RechargeWindow.h"
#include "funds/WithdrawWindow.h"
#include "records/WithdrawalRecordPage.h"
#include "support/HeldRequest.h"
#include "support/Modal.h"
#include "support/PageOf.h"
#include "support/PlatformInput.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

// The money windows as the main window opens them, end to end against the simulator.
class FundsWindowsWiringTest : public AccountPagesFixture {
protected:
    FundsWindowsWiringTest() {
        Activate();
        ui::MessageBox::ClearShown();
        sim_.ClearRequests();
    }
};

TEST_F(FundsWindowsWiringTest, RechargeButtonOpensTheRechargeWindowOverTheMainWindow) {
    std::string accountLine;
    auto watch = WhenModalOpens<RechargeWindow>([&](RechargeWindow* recharge) {
        EXPECT_EQ(recharge->parentWidget(), &Window());
        // The window's own loop answers the account query; close it once the line is written.
        auto* poll = new QTimer(recharge);
        QObject::connect(poll, &QTimer::timeout, [&accountLine, recharge] {
            const std::string line = ui::LabelText(Control<QLabel>(recharge, "透明标签55"));
            if (line == "第一步：") return;
            accountLine = line;
            recharge->reject();
        });
        poll->start(5);
    });
    Design().超级按钮_启动服务1->click();

    EXPECT_EQ(accountLine, "转账支付宝：pay@lanzetong.example （澜泽通科技）");
    EXPECT_EQ(sim_.Requests("cx").size(), 1u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FundsWindowsWiringTest, AnAcceptedWithdrawalIsInTheListWhenItsMessageShows) {
    const int pageBefore = Design().高级选择夹1->currentIndex();
    bool closed = false;
    auto watch = WhenModalOpens<WithdrawWindow>([&](WithdrawWindow* withdraw) {
        EXPECT_EQ(ui::S(withdraw->windowTitle()), "澜泽通用户端提现");
        Control<QLineEdit>(withdraw, "编辑框4")->setText(QStringLiteral("10"));
        Control<QPushButton>(withdraw, "按钮5")->click();
        closed = !withdraw->isVisible();
    });
    Design().menus.资金操作.提现->trigger();

    EXPECT_TRUE(closed);
    EXPECT_EQ(Messages(), std::vector<std::string>{"提现申请已提交，处理中"});
    // The background loops keep asking meanwhile; the withdrawal's own requests come in this order.
    std::vector<std::string> methods;
    for (const sim::LoggedRequest& request : sim_.Requests()) {
        if (request.method == "tj" || request.method == "tx_mx") methods.push_back(request.method);
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"tj", "tx_mx"}));
    ui::ReportList* list = PageOf<WithdrawalRecordPage>(Window()).超级列表框_提现明细;
    ASSERT_EQ(ui::ListRowCount(list), 1);
    EXPECT_EQ(RowCells(list, 0),
              (std::vector<std::string>{"1", "", "", "10.00", RowCells(list, 0)[4], "处理中"}));
    EXPECT_EQ(Design().高级选择夹1->currentIndex(), pageBefore);
}

// A second click on the submit button while the first submission's call is out is dropped:
// one request, one message.
TEST_F(FundsWindowsWiringTest, ASecondClickDuringAWithdrawalIsDropped) {
    // Refused, so that the window stays open for the second click to land on.
    sim_.ScriptReply("tj", "暂停提现");
    std::unique_ptr<QTimer> clickAgain;
    auto watch = WhenModalOpens<WithdrawWindow>([&](WithdrawWindow* withdraw) {
        QPushButton* submit = Control<QPushButton>(withdraw, "按钮5");
        Control<QLineEdit>(withdraw, "编辑框4")->setText(QStringLiteral("10"));
        clickAgain = InputWhileHeld(sim_, "tj", [submit] { QueueClick(submit); });
        QTest::mouseClick(submit, Qt::LeftButton);
        TakeQueuedInput();
        withdraw->reject();
    });
    Design().menus.资金操作.提现->trigger();

    EXPECT_EQ(sim_.Requests("tj").size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{"暂停提现"});
}

// The server books a withdrawal after the client has given up waiting for it (15 s). The
// user is told to look at the withdrawal list, and pressing 确定 again sends nothing, so the
// amount cannot go out twice; the list, once looked at, shows the late booking, and a window
// opened afresh submits again.
TEST_F(FundsWindowsWiringTest, AWithdrawalAnsweredTooLateCannotBeSentAgainFromItsWindow) {
    sim_.SetHang("tj", true);
    bool stayedOpen = false;
    bool submitEnabled = true;
    auto watch = WhenModalOpens<WithdrawWindow>([&](WithdrawWindow* withdraw) {
        QPushButton* submit = Control<QPushButton>(withdraw, "按钮5");
        Control<QLineEdit>(withdraw, "编辑框4")->setText(QStringLiteral("10"));
        QTest::mouseClick(submit, Qt::LeftButton);  // returns once the client's time-out has passed

        sim_.SetHang("tj", false);
        EXPECT_TRUE(Settle([this] {
            return sim_.WithState(
                       [](sim::SimState& state) { return state.FindAccount(kUser)->withdrawable; }) == "2.00";
        }));
        QueueClick(submit);
        TakeQueuedInput();
        stayedOpen = withdraw->isVisible();
        submitEnabled = submit->isEnabled();
        withdraw->reject();
    });
    Design().menus.资金操作.提现->trigger();

    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(submitEnabled);
    EXPECT_EQ(sim_.Requests("tj").size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "提现结果未知：服务器没有回复。请在提现记录中查看这笔提现是否已提交。"});
    std::vector<std::string> methods;
    for (const sim::LoggedRequest& request : sim_.Requests()) {
        if (request.method == "tj" || request.method == "tx_mx") methods.push_back(request.method);
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"tj", "tx_mx"}));

    Design().menus.资金操作.提现记录->trigger();
    ui::ReportList* list = PageOf<WithdrawalRecordPage>(Window()).超级列表框_提现明细;
    ASSERT_EQ(ui::ListRowCount(list), 1);
    EXPECT_EQ(ui::ListCell(list, 0, 3), "10.00");

    bool enabledWhenReopened = false;
    auto reopen = WhenModalOpens<WithdrawWindow>([&](WithdrawWindow* withdraw) {
        enabledWhenReopened = Control<QPushButton>(withdraw, "按钮5")->isEnabled();
        withdraw->reject();
    });
    Design().menus.资金操作.提现->trigger();
    EXPECT_TRUE(enabledWhenReopened);
}

// A withdrawal answered after the client's time-out is booked after the list was reloaded for
// it. Until a reload lists it, a withdrawal window opened afresh reloads the list first and
// asks before it sends another; No sends nothing. Once the list shows it, the next window
// sends without asking.
TEST_F(FundsWindowsWiringTest, AWithdrawalWithoutAResultIsAskedAboutUntilTheListShowsIt) {
    sim_.SetSlow("tj", std::chrono::seconds(20));
    const auto withdrawIn = [this](const char* amount) {
        auto watch = WhenModalOpens<WithdrawWindow>([amount](WithdrawWindow* withdraw) {
            Control<QLineEdit>(withdraw, "编辑框4")->setText(QString::fromUtf8(amount));
            withdraw->activateWindow();
            QueueClick(Control<QPushButton>(withdraw, "按钮5"));
            TakeQueuedInput();
            withdraw->reject();
        });
        Design().menus.资金操作.提现->trigger();
    };
    const auto methods = [this] {
        std::vector<std::string> seen;
        for (const sim::LoggedRequest& request : sim_.Requests()) {
            if (request.method == "tj" || request.method == "tx_mx") seen.push_back(request.method);
        }
        return seen;
    };

    withdrawIn("10");  // returns once the client's 15 s time-out has passed
    ASSERT_EQ(Messages(), std::vector<std::string>{
                              "提现结果未知：服务器没有回复。请在提现记录中查看这笔提现是否已提交。"});
    ASSERT_EQ(methods(), (std::vector<std::string>{"tj", "tx_mx"}));
    const auto sentAt = sim_.Requests("tj")[0].time;
    while (std::chrono::steady_clock::now() < sentAt + std::chrono::seconds(16))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    ui::MessageBox::ClearShown();
    ui::MessageBox::SetNextAnswer(ui::Answer::No);
    withdrawIn("10");
    const auto asked = ui::MessageBox::Shown();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              "之前的提现结果未知，提现记录中还没有它，服务器可能仍会办理。仍要再提交一笔提现吗？");
    EXPECT_EQ(asked[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(asked[0].icon, ui::Icon::None);
    // The list was reloaded before the question, and No sent nothing.
    EXPECT_EQ(methods(), (std::vector<std::string>{"tj", "tx_mx", "tx_mx"}));

    // The slow server books the first withdrawal at 20 s; the next window's reload shows it.
    ASSERT_TRUE(Settle([this] {
        return sim_.WithState([](sim::SimState& state) { return state.FindAccount(kUser)->withdrawable; }) ==
               "2.00";
    }));
    sim_.SetSlow("tj", std::chrono::seconds(0));
    ui::MessageBox::ClearShown();
    withdrawIn("10");
    EXPECT_EQ(methods(), (std::vector<std::string>{"tj", "tx_mx", "tx_mx", "tx_mx", "tj"}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"可提现余额不足，当前可提现2.00元"});
}

TEST_F(FundsWindowsWiringTest, ASecondClickDuringARechargeIsDropped) {
    std::unique_ptr<QTimer> clickAgain;
    auto watch = WhenModalOpens<RechargeWindow>([&](RechargeWindow* recharge) {
        // The account query of the first page is answered first.
        auto* poll = new QTimer(recharge);
        QObject::connect(poll, &QTimer::timeout, [&, poll, recharge] {
            if (ui::LabelText(Control<QLabel>(recharge, "透明标签55")) == "第一步：") return;
            poll->stop();
            QPushButton* submit = Control<QPushButton>(recharge, "按钮_支付宝充值");
            Control<QLineEdit>(recharge, "编辑框_支付宝订单")
                ->setText(QStringLiteral("20261214220014045612345678901234"));
            clickAgain = InputWhileHeld(sim_, "cz_tj", [submit] { QueueClick(submit); });
            QTest::mouseClick(submit, Qt::LeftButton);
            TakeQueuedInput();
            recharge->reject();
        });
        poll->start(5);
    });
    Design().超级按钮_启动服务1->click();

    EXPECT_EQ(sim_.Requests("cz_tj").size(), 1u);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(FundsWindowsWiringTest, AddProjectButtonOpensTheApplication) {
    bool opened = false;
    auto watch = WhenModalOpens<ApplyProjectWindow>([&](ApplyProjectWindow* apply) {
        opened = true;
        EXPECT_EQ(apply->parentWidget(), &Window());
        apply->reject();
    });
    ProjectList().超级按钮1->click();
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace lz::test
