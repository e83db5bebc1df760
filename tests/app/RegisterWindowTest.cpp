#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "FreshClient.h"
#include "app/LoginWindow.h"
#include "app/RegisterWindow.h"
#include "service/AccountState.h"
#include "sim/Simulator.h"
#include "support/HeldRequest.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "ui/MessageBox.h"

namespace lz {
namespace {

using test::Control;
using ui::MessageBox;

// The defaults form a registration the server accepts, so a test changes just the fields it is
// about.
struct Form {
    std::string userName = "newuser01";
    std::string password = "secret12";
    std::string confirmation = "secret12";
    std::string contactQq = "123456789";
    std::string realName = "张三";
    std::string alipayAccount = "zhangsan@example.com";
    std::string answer = "蓝色";
    std::string referee = "demo01";
};

class RegisterWindowTest : public test::FreshClient {
protected:
    void SetUp() override {
        FreshClient::SetUp();
        login_ = std::make_unique<LoginWindow>([](QWidget*) {});
        test::RunStartupToTheEnd(*login_);
        // Comes last so that messages from start-up cannot be taken for an answer to a
        // registration.
        MessageBox::ClearShown();
    }

    // Opens the registration window, fills it in, clicks 注册 and closes the window if it
    // is still open. Returns whether it had closed itself.
    bool Register(const Form& form) {
        bool closedItself = true;
        // The watch has to exist before the click below, because that click opens the window and
        // closedItself is read as soon as it returns.
        auto watch = test::WhenModalOpens<RegisterWindow>([&](RegisterWindow* window) {
            auto set = [window](const char* name, const std::string& text) {
                Control<QLineEdit>(window, name)->setText(QString::fromStdString(text));
            };
            set("编辑框_用户名", form.userName);
            set("编辑框_密码", form.password);
            set("编辑框_确认密码", form.confirmation);
            set("编辑框_联系QQ", form.contactQq);
            set("编辑框_真实姓名", form.realName);
            set("编辑框_支付宝", form.alipayAccount);
            set("编辑框_安全答案", form.answer);
            set("编辑框_推荐人ID", form.referee);
            // Index 1 is the question that the success test expects, percent-encoded, in the
            // "problem" field.
            Control<QComboBox>(window, "组合框_安全问题")->setCurrentIndex(1);
            Control<QPushButton>(window, "按钮_注册")->click();
            if (window->isVisible()) {
                closedItself = false;
                // A window that stayed open must be dismissed here, or the click that opened it
                // would not return.
                window->reject();
            }
        });
        Control<QPushButton>(login_.get(), "按钮_注册账户")->click();
        return closedItself;
    }

    std::string LastMessage() {
        auto shown = MessageBox::Shown();
        return shown.empty() ? "<none>" : shown.back().text;
    }

    std::unique_ptr<LoginWindow> login_;
};

// Spaces are dropped before the passwords are compared and sent: "sec ret12" and "secret 12" both
// become "secret12", and "张 三" goes out as "张三".
TEST_F(RegisterWindowTest, SuccessHandsTheCredentialsToTheLoginBoxes) {
    Form form;
    form.password = "sec ret12";
    form.confirmation = "secret 12";  // equal once the spaces are gone
    form.realName = "张 三";
    simulator_->ClearRequests();
    EXPECT_TRUE(Register(form));
    EXPECT_EQ(LastMessage(), "注册成功");
    EXPECT_EQ(login_->UserNameBox()->text().toStdString(), "newuser01");
    EXPECT_EQ(login_->PasswordBox()->text().toStdString(), "secret12");

    auto requests = simulator_->Requests("ZC");
    ASSERT_EQ(requests.size(), 1u);
    // Compares the undecoded path, which pins the field order and the UTF-8 percent-encoding as
    // well as the values.
    EXPECT_EQ(requests[0].rawPath,
              "/ZC/username=newuser01&password=secret12&password1=secret12&QQ=123456789"
              "&Fullname=%E5%BC%A0%E4%B8%89&account=zhangsan@example.com&Referee=demo01"
              "&problem=%E4%BD%A0%E5%96%9C%E6%AC%A2%E7%9A%84%E9%A2%9C%E8%89%B2%EF%BC%9F"
              "&Answer=%E8%93%9D%E8%89%B2&type=1");
    EXPECT_EQ(requests[0].Value("Fullname"), "张三");
}

TEST_F(RegisterWindowTest, LocalChecksAndServerRefusalsKeepTheWindowOpen) {
    struct Case {
        const char* name;
        void (*change)(Form&);
        std::string message;
    };
    for (const Case& c :
         {Case{"ShortUserNameFirst",
               [](Form& f) {
                   f.userName = "abcde";
                   f.password = "1";
               },
               "用户名长度必须大于6位。"},
          Case{"LongPassword", [](Form& f) { f.password = f.confirmation = "12345678901234567"; },
               "密码长度大于16位。"},
          Case{"ExistingUser", [](Form& f) { f.userName = "demo01"; }, "<server>"}}) {
        SCOPED_TRACE(c.name);
        MessageBox::ClearShown();
        simulator_->ClearRequests();
        Form form;
        c.change(form);
        EXPECT_FALSE(Register(form));
        if (c.message == "<server>") {
            EXPECT_EQ(simulator_->Requests("ZC").size(), 1u);
            EXPECT_NE(LastMessage(), "注册成功");
            EXPECT_FALSE(LastMessage().empty());
        } else {
            EXPECT_EQ(LastMessage(), c.message);
            EXPECT_TRUE(simulator_->Requests("ZC").empty());
        }
        EXPECT_TRUE(login_->UserNameBox()->text().isEmpty());
    }
}

TEST_F(RegisterWindowTest, SecondClickWhileTheRequestIsOutSendsNothing) {
    // Given through the window system while the server holds the registration.
    bool clicked = false;
    auto held = test::InputWhileHeld(*simulator_, "ZC", [&clicked] {
        auto* window = qobject_cast<RegisterWindow*>(QApplication::activeModalWidget());
        if (!window) return;
        test::QueueClick(Control<QPushButton>(window, "按钮_注册"));
        clicked = true;
    });
    ASSERT_TRUE(Register(Form{}));
    EXPECT_TRUE(clicked);
    EXPECT_EQ(simulator_->Requests("ZC").size(), 1u);
    EXPECT_EQ(LastMessage(), "注册成功");
    EXPECT_EQ(MessageBox::Shown().size(), 1u);
}

TEST_F(RegisterWindowTest, RegisteredAccountCanLogInAtOnce) {
    ASSERT_TRUE(Register(Form{}));
    simulator_->ClearRequests();
    auto watch = test::WhenModalOpens<QDialog>([](QDialog* notice) { notice->close(); });
    Control<QPushButton>(login_.get(), "按钮1")->click();
    EXPECT_EQ(AccountState::Instance().Credentials().userName, "newuser01");
    EXPECT_EQ(AccountState::Instance().realName, "张三");
}

}  // namespace
}  // namespace lz
