// A call that changes money or account data and gets no answer says that its result is
// unknown and where to look, whatever went wrong: never an empty box, never the page a
// proxy sent along.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "funds/RechargeWindow.h"
#include "settings/ChangePasswordWindow.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

enum class Failure { kNoServer, kHungPastItsTimeOut, kErrorPage };

struct UnansweredCase {
    const char* name;
    const char* method;
    Failure failure;
    std::string message;
};

constexpr const char* kRechargeUnknown = "请在充值记录中查看这笔充值是否已到账，再决定是否重新提交。";
constexpr const char* kPasswordUnknown =
    "新密码可能已生效：程序先向服务器确认当前的密码，再继续其他操作。下次登录请先用新密码，登录不上再用原密码"
    "。";

class UnansweredCallsTest : public AccountPagesFixture, public ::testing::WithParamInterface<UnansweredCase> {
protected:
    UnansweredCallsTest() {
        Activate();
        sim_.WithState([](sim::SimState& state) {
            sim::Account* account = state.FindAccount(kUser);
            account->securityQuestion = "你喜欢的颜色？";
            account->securityAnswer = "蓝色";
        });
        ui::MessageBox::ClearShown();
    }

    void Fail() {
        switch (GetParam().failure) {
            case Failure::kNoServer:
                sim_.Stop();
                break;
            case Failure::kHungPastItsTimeOut:
                sim_.SetHang(GetParam().method, true);
                break;
            case Failure::kErrorPage:
                sim_.ScriptReply(GetParam().method, "<html><body><h1>502 Bad Gateway</h1>nginx</body></html>",
                                 502);
                break;
        }
    }

    // The window of the call, filled in as the user would, then its button pressed.
    void Press(QWidget* window, const char* button) {
        window->activateWindow();
        QueueClick(Control<QPushButton>(window, button));
        TakeQueuedInput();
    }

    void Recharge() {
        MainWindow* w = &Window();
        RechargeWindow recharge([w](std::function<void()> body) { w->StartWorker(std::move(body)); }, w);
        recharge.show();
        ASSERT_TRUE(
            Settle([&] { return ui::LabelText(Control<QLabel>(&recharge, "透明标签55")) != "第一步："; }));
        Control<QLineEdit>(&recharge, "编辑框_支付宝订单")
            ->setText(QStringLiteral("20261214220014045612345678901234"));
        Fail();
        Press(&recharge, "按钮_支付宝充值");
    }

    void ChangePassword() {
        ChangePasswordWindow change(&Window());
        change.show();
        Control<QLineEdit>(&change, "编辑框_修改密码_安全答案")->setText(QStringLiteral("蓝色"));
        Control<QLineEdit>(&change, "编辑框_修改密码_新密码")->setText(QStringLiteral("newpass88"));
        Control<QLineEdit>(&change, "编辑框_修改密码_确认码")->setText(QStringLiteral("newpass88"));
        Fail();
        Press(&change, "按钮_修改密码_保存");
    }
};

TEST_P(UnansweredCallsTest, TheMessageNamesTheFailureAndSaysTheResultIsUnknown) {
    const std::string method = GetParam().method;
    if (method == "cz_tj") {
        Recharge();
    } else {
        ChangePassword();
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{GetParam().message});
    if (GetParam().failure != Failure::kNoServer) {
        EXPECT_EQ(sim_.Requests(GetParam().method).size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, UnansweredCallsTest,
    ::testing::Values(UnansweredCase{"RechargeNoServer", "cz_tj", Failure::kNoServer,
                                     std::string("充值结果未知：连接服务器失败。") + kRechargeUnknown},
                      UnansweredCase{"RechargeHung", "cz_tj", Failure::kHungPastItsTimeOut,
                                     std::string("充值结果未知：服务器无响应。") + kRechargeUnknown},
                      UnansweredCase{"RechargeErrorPage", "cz_tj", Failure::kErrorPage,
                                     std::string("充值结果未知：服务器回复有误。") + kRechargeUnknown},
                      UnansweredCase{"PasswordNoServer", "xg_mm", Failure::kNoServer,
                                     std::string("修改密码结果未知：连接服务器失败。") + kPasswordUnknown},
                      UnansweredCase{"PasswordHung", "xg_mm", Failure::kHungPastItsTimeOut,
                                     std::string("修改密码结果未知：服务器无响应。") + kPasswordUnknown},
                      UnansweredCase{"PasswordErrorPage", "xg_mm", Failure::kErrorPage,
                                     std::string("修改密码结果未知：服务器回复有误。") + kPasswordUnknown}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz::test
