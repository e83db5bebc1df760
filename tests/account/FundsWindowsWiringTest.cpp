#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "account/ApplyProjectWindow.h"
#include "account/FundsWindows.h"
#include "account/RechargeWindow.h"
#include "account/WithdrawWindow.h"
#include "main/MainWindowFixture.h"
#include "support/Modal.h"

namespace lz::test {
namespace {

// The money windows as the main window opens them, end to end against the simulator.
class FundsWindowsWiringTest : public MainWindowFixture {
protected:
    FundsWindowsWiringTest() {
        WireFundsWindows(Window());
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
        // A tick that still finds the starting text does nothing. The first one with another text
        // stores it and rejects the dialog, which lets the click below return.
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

TEST_F(FundsWindowsWiringTest, WithdrawItemOpensTheWithdrawalWindowThatAsksTheRefreshOfTheList) {
    bool closed = false;
    int refreshes = 0;
    QObject::connect(Design().menus.提现刷新.刷新, &QAction::triggered, [&] {
        ++refreshes;
        EXPECT_TRUE(Messages().empty());
    });
    auto watch = WhenModalOpens<WithdrawWindow>([&](WithdrawWindow* withdraw) {
        EXPECT_EQ(withdraw->parentWidget(), &Window());
        Control<QLineEdit>(withdraw, "编辑框4")->setText(QStringLiteral("10"));
        Control<QPushButton>(withdraw, "按钮5")->click();
        closed = !withdraw->isVisible();
    });
    Design().menus.资金操作.提现->trigger();

    EXPECT_TRUE(closed);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"提现申请已提交，处理中"});
    ASSERT_EQ(sim_.Requests("tj").size(), 1u);
    EXPECT_EQ(sim_.Requests("tj")[0].Value("j"), "10");
}

TEST_F(FundsWindowsWiringTest, AddProjectButtonOpensTheApplication) {
    bool opened = false;
    auto watch = WhenModalOpens<ApplyProjectWindow>([&](ApplyProjectWindow* apply) {
        opened = true;
        EXPECT_EQ(apply->parentWidget(), &Window());
        apply->reject();
    });
    Design().超级按钮1->click();
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace lz::test
