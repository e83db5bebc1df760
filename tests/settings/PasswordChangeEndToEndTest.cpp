#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <fstream>

#include "app/CredentialProtector.h"
#include "app/FreshClient.h"
#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/SettingsDatabase.h"
#include "service/ServerConfig.h"
#include "settings/ChangePasswordWindow.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "ui/Text.h"

namespace lz {
namespace {

using test::Control;

class PasswordChangeEndToEndTest : public test::FreshClient {
protected:
    std::unique_ptr<LoginWindow> StartLoginWindow() {
        auto window = std::make_unique<LoginWindow>([this](QWidget*) { ++mainWindowsOpened_; });
        test::RunStartupToTheEnd(*window);
        window->show();
        return window;
    }

    // A started login window after demo01 has logged in with it.
    std::unique_ptr<LoginWindow> LogInAsDemoUser() {
        auto login = StartLoginWindow();
        login->UserNameBox()->setText("demo01");
        login->PasswordBox()->setText("demo123456");
        LogIn(*login);
        return login;
    }

    // Clicks 登录 with what the boxes hold, closing the notice when it opens.
    void LogIn(LoginWindow& window) {
        auto watch = test::WhenModalOpens<NoticeWindow>([](NoticeWindow* notice) { notice->close(); });
        Control<QPushButton>(&window, "按钮1")->click();
    }

    std::string ChangePassword(const std::string& answer, const std::string& newPassword) {
        ChangePasswordWindow window;
        Control<QLineEdit>(&window, "编辑框_修改密码_安全答案")->setText(ui::Q(answer));
        Control<QLineEdit>(&window, "编辑框_修改密码_新密码")->setText(ui::Q(newPassword));
        Control<QLineEdit>(&window, "编辑框_修改密码_确认码")->setText(ui::Q(newPassword));
        ui::MessageBox::ClearShown();
        Control<QPushButton>(&window, "按钮_修改密码_保存")->click();
        return ui::MessageBox::Shown().empty() ? "" : ui::MessageBox::Shown().back().text;
    }

    SettingsDatabase Settings() {
        return SettingsDatabase(ServerConfig::Instance().storeRoot, CredentialProtector(KeyDirectory()));
    }

    int mainWindowsOpened_ = 0;
};

TEST_F(PasswordChangeEndToEndTest, TheNextLoginWorksWithTheNewPasswordOnly) {
    auto login = LogInAsDemoUser();
    ASSERT_EQ(mainWindowsOpened_, 1);
    login.reset();

    EXPECT_EQ(ChangePassword("李老师", "fresh2026"), "修改成功,请重新登录。");

    // The next start offers the new password, and it signs in.
    auto next = StartLoginWindow();
    EXPECT_EQ(ui::S(next->UserNameBox()->text()), "demo01");
    EXPECT_EQ(ui::S(next->PasswordBox()->text()), "fresh2026");
    ui::MessageBox::ClearShown();
    LogIn(*next);
    EXPECT_TRUE(ui::MessageBox::Shown().empty());
    EXPECT_EQ(mainWindowsOpened_, 2);
    EXPECT_EQ(AccountState::Instance().Credentials().password, "fresh2026");

    // The old one no longer does.
    next->PasswordBox()->setText("demo123456");
    LogIn(*next);
    ASSERT_EQ(ui::MessageBox::Shown().size(), 1u);
    EXPECT_EQ(ui::MessageBox::Shown()[0].text, "用户名或密码错误");
    EXPECT_EQ(mainWindowsOpened_, 2);
}

TEST_F(PasswordChangeEndToEndTest, ANewPasswordThatCannotBeProtectedForgetsTheOldOne) {
    auto login = LogInAsDemoUser();
    ASSERT_EQ(mainWindowsOpened_, 1);
    login.reset();

    // No key can be made where a file stands in the way of its directory.
    const std::string blocker = dir_.path().toStdString() + "/blocker";
    std::ofstream(blocker) << "a file";
    ::setenv("LANZETONG_KEY_DIR", (blocker + "/keys").c_str(), 1);
    EXPECT_EQ(ChangePassword("李老师", "fresh2026"), "修改成功,请重新登录。");
    ::setenv("LANZETONG_KEY_DIR", KeyDirectory().c_str(), 1);

    EXPECT_FALSE(Settings().ReadCredentials());
    auto next = StartLoginWindow();
    EXPECT_EQ(ui::S(next->UserNameBox()->text()), "");
    EXPECT_EQ(ui::S(next->PasswordBox()->text()), "");
}

TEST_F(PasswordChangeEndToEndTest, AnotherUsersRememberedLoginIsLeftAlone) {
    auto login = LogInAsDemoUser();
    ASSERT_EQ(mainWindowsOpened_, 1);
    Settings().WriteCredentials("someone01", "theirs123");

    EXPECT_EQ(ChangePassword("李老师", "fresh2026"), "修改成功,请重新登录。");
    const auto remembered = Settings().ReadCredentials();
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->userName, "someone01");
    EXPECT_EQ(remembered->password, "theirs123");
}

TEST_F(PasswordChangeEndToEndTest, RefusedChangeKeepsTheRememberedPassword) {
    auto login = LogInAsDemoUser();

    EXPECT_EQ(ChangePassword("王老师", "fresh2026"), "安全答案错误，修改失败");
    const auto remembered = Settings().ReadCredentials();
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->password, "demo123456");
}

}  // namespace
}  // namespace lz
