#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/FreshClient.h"
#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "funds/RechargeWindow.h"
#include "funds/WithdrawWindow.h"
#include "records/WithdrawalRecordPage.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "support/PageOf.h"
#include "ui/Controls.h"
#include "ui/ReportList.h"
#include "ui/Text.h"
#include "window/MainWindow.h"
#include "workflows/Workflows.h"

namespace lz {
namespace {

using test::Control;

// The README's walk-throughs, with the demo simulator and the accounts the README names:
// log in as the program does, then use the windows the way the README tells a user to.
class DemoWalkthroughTest : public test::FreshClient {
protected:
    // Logs in through the login window; the main window opens as the program opens it.
    void LogIn(const std::string& user, const std::string& password) {
        LoginWindow login([this](QWidget* loginWindow) {
            mainWindow_ = std::make_unique<MainWindow>(loginWindow);
            InstallWorkflows(*mainWindow_);
        });
        test::RunStartupToTheEnd(login);
        login.show();
        login.UserNameBox()->setText(ui::Q(user));
        login.PasswordBox()->setText(ui::Q(password));
        auto watch = test::WhenModalOpens<NoticeWindow>([](NoticeWindow* notice) { notice->close(); });
        Control<QPushButton>(&login, "按钮1")->click();
        // The main window opens from the event loop once the click has returned.
        QCoreApplication::processEvents();
    }

    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ui::ShownMessage& shown : ui::MessageBox::Shown()) texts.push_back(shown.text);
        return texts;
    }

    std::string Withdrawable(const std::string& user) {
        return simulator_->WithState(
            [&](sim::SimState& state) { return state.FindAccount(user)->withdrawable; });
    }

    std::unique_ptr<MainWindow> mainWindow_;
};

TEST_F(DemoWalkthroughTest, DemoUserWithdrawsThroughTheFundsMenu) {
    LogIn("demo01", "demo123456");
    ASSERT_TRUE(mainWindow_);
    ASSERT_TRUE(Messages().empty()) << Messages().front();

    bool closed = false;
    auto watch = test::WhenModalOpens<WithdrawWindow>([&](WithdrawWindow* withdraw) {
        Control<QLineEdit>(withdraw, "编辑框4")->setText(QStringLiteral("10"));
        Control<QPushButton>(withdraw, "按钮5")->click();
        closed = !withdraw->isVisible();
        // A refused withdrawal keeps the window open; the test goes on without it.
        if (!closed) withdraw->reject();
    });
    mainWindow_->Design().menus.资金操作.提现->trigger();

    EXPECT_TRUE(closed);
    EXPECT_EQ(Messages(), std::vector<std::string>{"提现申请已提交，处理中"});
    EXPECT_EQ(Withdrawable("demo01"), "70.00");
    EXPECT_GE(ui::ListRowCount(test::PageOf<WithdrawalRecordPage>(*mainWindow_).超级列表框_提现明细), 1);
}

TEST_F(DemoWalkthroughTest, EachReadmeTransferCanBeClaimedOnce) {
    LogIn("demo01", "demo123456");
    ASSERT_TRUE(mainWindow_);

    const std::vector<std::string> tradeNumbers = {
        "20261214220014045612345678901234", "20261214220014045698765432100001",
        "20261213220014045600011122233344", "20261214220014045612345678901234"};
    RechargeWindow recharge([this](std::function<void()> body) { mainWindow_->StartWorker(std::move(body)); },
                            mainWindow_.get());
    ui::MessageBox::ClearShown();
    for (const std::string& tradeNumber : tradeNumbers) {
        Control<QLineEdit>(&recharge, "编辑框_支付宝订单")->setText(ui::Q(tradeNumber));
        Control<QPushButton>(&recharge, "按钮_支付宝充值")->click();
    }

    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"充值成功，到账50.00元", "充值成功，到账100.00元",
                                        "充值成功，到账20.00元", "该支付宝订单交易号已充值，请勿重复提交"}));
}

TEST_F(DemoWalkthroughTest, MerchantAccountIsRefused) {
    LogIn("shop01", "shop123456");

    EXPECT_FALSE(mainWindow_);
    EXPECT_EQ(Messages(), std::vector<std::string>{"商户帐号禁止登录澜泽通客户端"});
}

}  // namespace
}  // namespace lz
