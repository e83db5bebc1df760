#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "settings/ChangePasswordWindow.h"
#include "settings/ProfileWindow.h"
#include "settings/SecurityWindow.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

constexpr const char* kQuestion = "你喜欢的颜色？";
constexpr const char* kAnswer = "蓝色";

class AccountSettingsWindowsTest : public AccountPagesFixture {
protected:
    AccountSettingsWindowsTest() {
        sim_.WithState([](sim::SimState& state) {
            sim::Account* account = state.FindAccount(kUser);
            account->securityQuestion = kQuestion;
            account->securityAnswer = kAnswer;
            account->contactQq = "10001000";
            account->realName = "王五";
            account->alipayAccount = "ww@example.com";
        });
        AccountState& account = AccountState::Instance();
        account.securityQuestion = kQuestion;
        account.contactQq = "10001000";
        account.realName = "王五";
        account.alipayAccount = "ww@example.com";
    }

    static QLineEdit* Box(QWidget* window, const char* name) { return Control<QLineEdit>(window, name); }
    static void Type(QWidget* window, const char* name, const std::string& text) {
        Box(window, name)->setText(ui::Q(text));
    }
    static std::string BoxText(QWidget* window, const char* name) { return ui::EditText(Box(window, name)); }
    static std::vector<std::string> Items(QWidget* window, const char* name) {
        return DropDownItems(Control<QComboBox>(window, name));
    }
    // The one message a click showed.
    static std::string Clicked(QWidget* window, const char* button) {
        ui::MessageBox::ClearShown();
        Control<QPushButton>(window, button)->click();
        EXPECT_EQ(ui::MessageBox::Shown().size(), 1u);
        if (ui::MessageBox::Shown().empty()) return {};
        EXPECT_EQ(ui::MessageBox::Shown()[0].icon, ui::Icon::Question);
        EXPECT_EQ(ui::MessageBox::Shown()[0].title, "信息：");
        return ui::MessageBox::Shown()[0].text;
    }
    sim::Account SimAccount() {
        return sim_.WithState([](sim::SimState& state) { return *state.FindAccount(kUser); });
    }
};

TEST_F(AccountSettingsWindowsTest, SecurityCentreItemsOpenTheWindowsAsDesigned) {
    struct Opened {
        QString title;
        QSize size;
        bool modal = false;
        std::string focus;
        std::vector<std::string> questions;
        std::vector<std::string> captions;
    };
    auto open = [&](QAction* item) {
        Opened seen;
        auto watch = WhenModalOpens<QDialog>([&seen](QDialog* dialog) {
            seen.title = dialog->windowTitle();
            seen.size = dialog->size();
            seen.modal = dialog->isModal();
            seen.focus = dialog->focusWidget() ? ui::S(dialog->focusWidget()->objectName()) : "";
            for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
                for (int i = 0; i < combo->count(); ++i) seen.questions.push_back(ui::S(combo->itemText(i)));
            }
            for (QLabel* label : dialog->findChildren<QLabel*>())
                seen.captions.push_back(ui::S(label->text()));
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                seen.captions.push_back(ui::S(button->text()));
            dialog->close();
        });
        item->trigger();
        return seen;
    };
    const auto& menu = Design().menus.安全中心;

    const Opened password = open(menu.修改密码);
    EXPECT_EQ(password.title, "修改密码");
    EXPECT_EQ(password.size, QSize(261, 209));
    EXPECT_TRUE(password.modal);
    EXPECT_EQ(password.focus, "编辑框_修改密码_安全答案");
    EXPECT_EQ(password.questions, std::vector<std::string>{kQuestion});
    EXPECT_EQ(password.captions,
              (std::vector<std::string>{"安全问题：", "安全答案：", "新密码：", "确认密码：", "确定"}));

    const Opened profile = open(menu.个人信息);
    EXPECT_EQ(profile.title, "个人信息");
    EXPECT_EQ(profile.size, QSize(324, 258));
    EXPECT_EQ(profile.focus, "编辑框_修改个人资_安全答案");
    EXPECT_EQ(profile.questions, std::vector<std::string>{kQuestion});
    EXPECT_EQ(profile.captions, (std::vector<std::string>{"安全问题：", "安全答案：", "联系QQ：",
                                                          "真实姓名：", "支付宝：", "确定"}));

    const Opened security = open(menu.安全设置);
    EXPECT_EQ(security.title, "安全设置");
    EXPECT_EQ(security.size, QSize(336, 228));
    EXPECT_EQ(security.focus, "编辑框_修改安全信息_旧答案");
    EXPECT_EQ(security.questions,
              (std::vector<std::string>{kQuestion, "你初中的老师叫什么？", "你喜欢的颜色？",
                                        "你小学的学号是多少？", "你的梦想是什么？"}));
    EXPECT_EQ(security.captions,
              (std::vector<std::string>{"安全问题：", "安全答案：", "新安全问题：", "新安全答案：", "确定"}));
}

TEST_F(AccountSettingsWindowsTest, ProfileWindowShowsTheAccountAndNoBoxMasks) {
    ProfileWindow window;
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_联系QQ"), "10001000");
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_真实姓名"), "王五");
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_支付宝"), "ww@example.com");
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
    SecurityWindow security;
    EXPECT_EQ(Control<QComboBox>(&security, "组合框_修改安全信息_新问题")->currentIndex(), -1);
}

TEST_F(AccountSettingsWindowsTest, PasswordWindowMasksBothNewPasswordBoxesAsTheLoginWindowDoes) {
    ChangePasswordWindow window;
    window.show();
    TakeQueuedInput();
    ASSERT_TRUE(window.windowHandle());
    const std::string typed = "Secret88";
    for (const char* name : {"编辑框_修改密码_新密码", "编辑框_修改密码_确认码"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = Box(&window, name);
        QueueClick(box);
        TakeQueuedInput();
        ASSERT_TRUE(box->hasFocus());
        for (const char c : typed) {
            const QString text(QChar::fromLatin1(c));
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window.windowHandle(), QEvent::KeyPress, 0, Qt::NoModifier, text);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window.windowHandle(), QEvent::KeyRelease, 0, Qt::NoModifier, text);
        }
        TakeQueuedInput();
        EXPECT_EQ(ui::EditText(box), typed);
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // What the screen shows is one mask character per character typed.
        EXPECT_EQ(box->displayText().size(), static_cast<int>(typed.size()));
        EXPECT_FALSE(box->displayText().contains(QStringLiteral("Secret")));
    }
    // The answer to the security question stays readable, as the design has it.
    EXPECT_EQ(Box(&window, "编辑框_修改密码_安全答案")->echoMode(), QLineEdit::Normal);
}

struct PasswordCase {
    const char* name;
    std::string answer;
    std::string newPassword;
    std::string confirmation;
    std::string message;  // empty: xg_mm goes out with sentPassword
    std::string sentPassword;
};

TEST_F(AccountSettingsWindowsTest, PasswordChecksInOrder) {
    const PasswordCase cases[] = {
        {"answer of spaces only", " \u3000 ", "abcdef", "abcdef", "请输入安全答案", ""},
        {"five bytes", kAnswer, "abcde", "abcde", "新密码长度不够或新密码长度过长", ""},
        {"sixteen bytes", kAnswer, "abcdefghijklmnop", "abcdefghijklmnop", "新密码长度不够或新密码长度过长",
         ""},
        {"spaces do not count", kAnswer, "abc de", "abcde", "新密码长度不够或新密码长度过长", ""},
        {"short confirmation", kAnswer, "abcdef", "abcde", "确认码长度不够", ""},
        {"different confirmation", kAnswer, "abcdef", "abcdeg", "输入的新密码与确认码不一致", ""},
        {"six bytes", kAnswer, "abcdef", "abcdef", "", "abcdef"},
        {"fifteen bytes", kAnswer, "abcdefghijklmno", "abcdefghijklmno", "", "abcdefghijklmno"},
        {"three Chinese characters", kAnswer, "好密码", "好密码", "", "好密码"},
        {"space inside the confirmation", kAnswer, "abcdef", "abc def", "", "abcdef"},
    };
    ChangePasswordWindow window;
    for (const PasswordCase& c : cases) {
        sim_.ClearRequests();
        sim_.ScriptReply("xg_mm", "修改失败");
        Type(&window, "编辑框_修改密码_安全答案", c.answer);
        Type(&window, "编辑框_修改密码_新密码", c.newPassword);
        Type(&window, "编辑框_修改密码_确认码", c.confirmation);
        const std::string shown = Clicked(&window, "按钮_修改密码_保存");
        const auto sent = sim_.Requests("xg_mm");
        if (c.message.empty()) {
            EXPECT_EQ(shown, "修改失败") << c.name;
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_EQ(
                sent[0].keys,
                (sim::Keys{
                    {"username", kUser}, {"password", kPassword}, {"w", kAnswer}, {"p", c.sentPassword}}))
                << c.name;
        } else {
            EXPECT_EQ(shown, c.message) << c.name;
            EXPECT_TRUE(sent.empty()) << c.name;
            sim_.ClearScript("xg_mm");
        }
        EXPECT_EQ(BoxText(&window, "编辑框_修改密码_确认码"), c.confirmation) << "boxes keep what was typed";
    }
}

TEST_F(AccountSettingsWindowsTest, PasswordChangeAcceptedAndRefused) {
    ChangePasswordWindow window;
    Type(&window, "编辑框_修改密码_安全答案", "红色");
    Type(&window, "编辑框_修改密码_新密码", "newpass88");
    Type(&window, "编辑框_修改密码_确认码", "newpass88");
    EXPECT_EQ(Clicked(&window, "按钮_修改密码_保存"), "安全答案错误，修改失败");
    EXPECT_EQ(BoxText(&window, "编辑框_修改密码_安全答案"), "红色");
    EXPECT_EQ(SimAccount().password, kPassword);

    Type(&window, "编辑框_修改密码_安全答案", kAnswer);
    EXPECT_EQ(Clicked(&window, "按钮_修改密码_保存"), "修改成功,请重新登录。");
    for (const char* box : {"编辑框_修改密码_安全答案", "编辑框_修改密码_新密码", "编辑框_修改密码_确认码"}) {
        EXPECT_EQ(BoxText(&window, box), "") << box;
    }
    EXPECT_EQ(SimAccount().password, "newpass88");
    EXPECT_EQ(AccountState::Instance().Credentials().password, "newpass88");

    // The next request of this run signs in with the new password, so a second change works.
    Type(&window, "编辑框_修改密码_安全答案", kAnswer);
    Type(&window, "编辑框_修改密码_新密码", "another99");
    Type(&window, "编辑框_修改密码_确认码", "another99");
    EXPECT_EQ(Clicked(&window, "按钮_修改密码_保存"), "修改成功,请重新登录。");
    ASSERT_EQ(sim_.Requests("xg_mm").size(), 3u);
    EXPECT_EQ(sim_.Requests("xg_mm")[2].Value("password"), "newpass88");
    EXPECT_EQ(SimAccount().password, "another99");
}

struct ProfileCase {
    const char* name;
    std::string answer;
    std::string qq;
    std::string realName;
    std::string alipay;
    std::string message;  // empty: xg_zl goes out
};

TEST_F(AccountSettingsWindowsTest, ProfileChecksInOrder) {
    const ProfileCase cases[] = {
        {"answer of spaces only", "  ", "123456", "张三", "a@b.c", "请输入安全答案"},
        {"QQ 12345", kAnswer, "12345", "张三", "a@b.c", "请输入正确的联系QQ"},
        {"QQ 1234 5 is still five bytes", kAnswer, "1234 5", "张三", "a@b.c", "请输入正确的联系QQ"},
        {"empty QQ", kAnswer, "", "张三", "a@b.c", "请输入正确的联系QQ"},
        {"empty name", kAnswer, "123456", "\u3000", "a@b.c", "请输入真实姓名"},
        {"empty Alipay", kAnswer, "123456", "张三", "", "请输入支付宝"},
        {"bar in the QQ", kAnswer, "123|456", "张三", "a@b.c", "联系QQ不能包含“|”"},
        {"bar in the name", kAnswer, "123456", "张|三", "a@b.c", "真实姓名不能包含“|”"},
        {"bar in the Alipay account", kAnswer, "123456", "张三", "|a@b.c", "支付宝不能包含“|”"},
        {"bar after an empty name", kAnswer, "123|456", "", "a@b.c", "请输入真实姓名"},
        {"QQ 123456", kAnswer, "123456", "张三", "a@b.c", ""},
        {"six bytes that are no number", kAnswer, "12-3-4", "张三", "a@b.c", ""},
    };
    ProfileWindow window;
    for (const ProfileCase& c : cases) {
        sim_.ClearRequests();
        sim_.ScriptReply("xg_zl", "资料未修改");
        Type(&window, "编辑框_修改个人资_安全答案", c.answer);
        Type(&window, "编辑框_修改个人资_联系QQ", c.qq);
        Type(&window, "编辑框_修改个人资_真实姓名", c.realName);
        Type(&window, "编辑框_修改个人资_支付宝", c.alipay);
        const std::string shown = Clicked(&window, "按钮_修改个人资_保存");
        if (c.message.empty()) {
            EXPECT_EQ(shown, "资料未修改") << c.name;
            ASSERT_EQ(sim_.Requests("xg_zl").size(), 1u) << c.name;
            EXPECT_EQ(sim_.Requests("xg_zl")[0].Value("q"), c.qq) << c.name;
        } else {
            EXPECT_EQ(shown, c.message) << c.name;
            EXPECT_TRUE(sim_.Requests("xg_zl").empty()) << c.name;
            sim_.ClearScript("xg_zl");
        }
    }
    EXPECT_EQ(AccountState::Instance().realName, "王五") << "a refusal changes nothing";
}

TEST_F(AccountSettingsWindowsTest, AcceptedProfileKeepsTheSpacesTypedButSendsNone) {
    ProfileWindow window;
    Type(&window, "编辑框_修改个人资_安全答案", " 蓝 色 ");
    Type(&window, "编辑框_修改个人资_联系QQ", "123 456");
    Type(&window, "编辑框_修改个人资_真实姓名", "张\u3000三");
    Type(&window, "编辑框_修改个人资_支付宝", "zs @example.com");
    EXPECT_EQ(Clicked(&window, "按钮_修改个人资_保存"), "个人信息修改成功");

    const auto sent = sim_.Requests("xg_zl");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys, (sim::Keys{{"username", kUser},
                                       {"password", kPassword},
                                       {"w", kAnswer},
                                       {"q", "123456"},
                                       {"z", "张三"},
                                       {"f", "zs@example.com"}}));
    const AccountState& account = AccountState::Instance();
    EXPECT_EQ(account.contactQq, "123 456");
    EXPECT_EQ(account.realName, "张\u3000三");
    EXPECT_EQ(account.alipayAccount, "zs @example.com");
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_安全答案"), "");
    EXPECT_EQ(SimAccount().realName, "张三");

    // A refusal is shown the same way and changes nothing.
    Type(&window, "编辑框_修改个人资_安全答案", "红色");
    Type(&window, "编辑框_修改个人资_真实姓名", "李四");
    EXPECT_EQ(Clicked(&window, "按钮_修改个人资_保存"), "安全答案错误，修改失败");
    EXPECT_EQ(account.realName, "张\u3000三");
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_安全答案"), "红色");
}

TEST_F(AccountSettingsWindowsTest, SavingTheProfileUnchangedSendsWhatTheServerGave) {
    // Longer than any control shows, and than a box holds by default.
    const std::string qq = std::string(2001, '7');
    const std::string realName = std::string(2500, 'n');
    const std::string alipay = std::string(40000, 'a') + "@example.com";
    AccountState& account = AccountState::Instance();
    account.contactQq = qq;
    account.realName = realName;
    account.alipayAccount = alipay;

    ProfileWindow window;
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_联系QQ"), qq);
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_真实姓名"), realName);
    EXPECT_EQ(BoxText(&window, "编辑框_修改个人资_支付宝"), alipay);

    // The simulator reads no path that long: the two that it can take are sent.
    account.alipayAccount = "ww@example.com";
    ProfileWindow unchanged;
    Type(&unchanged, "编辑框_修改个人资_安全答案", kAnswer);
    EXPECT_EQ(Clicked(&unchanged, "按钮_修改个人资_保存"), "个人信息修改成功");
    ASSERT_EQ(sim_.Requests("xg_zl").size(), 1u);
    EXPECT_EQ(sim_.Requests("xg_zl")[0].Value("q"), qq);
    EXPECT_EQ(sim_.Requests("xg_zl")[0].Value("z"), realName);
    EXPECT_EQ(account.realName, realName);
}

TEST_F(AccountSettingsWindowsTest, SecurityQuestionChecksAndChange) {
    SecurityWindow window;
    Type(&window, "编辑框_修改安全信息_旧答案", " ");
    Type(&window, "编辑框_修改安全信息_新答案", "北京");
    EXPECT_EQ(Clicked(&window, "按钮_修改安全信息_保存"), "请输入旧的安全答案");
    Type(&window, "编辑框_修改安全信息_旧答案", kAnswer);
    Type(&window, "编辑框_修改安全信息_新答案", "\u3000");
    EXPECT_EQ(Clicked(&window, "按钮_修改安全信息_保存"), "请输入新的安全答案");
    EXPECT_TRUE(sim_.Requests("xg_aq").empty());

    // A "|" in the new answer would shift the fields the server gives back for the account.
    Type(&window, "编辑框_修改安全信息_新答案", "北|京");
    EXPECT_EQ(Clicked(&window, "按钮_修改安全信息_保存"), "新安全答案不能包含“|”");
    EXPECT_TRUE(sim_.Requests("xg_aq").empty());

    // No new question chosen: xt goes out empty, and the server refuses it.
    Type(&window, "编辑框_修改安全信息_新答案", "北 京");
    EXPECT_EQ(Clicked(&window, "按钮_修改安全信息_保存"), "请选择新的安全问题");
    ASSERT_EQ(sim_.Requests("xg_aq").size(), 1u);
    EXPECT_EQ(sim_.Requests("xg_aq")[0].keys,
              (sim::Keys{
                  {"username", kUser}, {"password", kPassword}, {"w", kAnswer}, {"xt", ""}, {"w1", "北京"}}));

    // Wrong current answer.
    QComboBox* newQuestion = Control<QComboBox>(&window, "组合框_修改安全信息_新问题");
    newQuestion->setCurrentIndex(3);
    Type(&window, "编辑框_修改安全信息_旧答案", "红色");
    EXPECT_EQ(Clicked(&window, "按钮_修改安全信息_保存"), "旧的安全答案错误，修改失败");
    EXPECT_EQ(AccountState::Instance().securityQuestion, kQuestion);

    Type(&window, "编辑框_修改安全信息_旧答案", kAnswer);
    EXPECT_EQ(Clicked(&window, "按钮_修改安全信息_保存"), "安全设置修改成功");
    EXPECT_EQ(AccountState::Instance().securityQuestion, "你的梦想是什么？");
    EXPECT_EQ(Items(&window, "组合框_修改安全信息_旧问题"), std::vector<std::string>{"你的梦想是什么？"});
    EXPECT_EQ(Control<QComboBox>(&window, "组合框_修改安全信息_旧问题")->currentIndex(), 0);
    EXPECT_EQ(newQuestion->currentIndex(), 0);
    EXPECT_EQ(BoxText(&window, "编辑框_修改安全信息_旧答案"), "");
    EXPECT_EQ(BoxText(&window, "编辑框_修改安全信息_新答案"), "");
    EXPECT_EQ(SimAccount().securityAnswer, "北京");

    // Windows opened later show the new question.
    ChangePasswordWindow later;
    EXPECT_EQ(Items(&later, "组合框_修改密码_安全问题"), std::vector<std::string>{"你的梦想是什么？"});
}

}  // namespace
}  // namespace lz::test
