/*
 * Drives the login window from typed input to the opened main window against a simulated server,
 * with a fresh store, key directory and account state for each test. A test lets the start-up
 * requests finish or holds them back, clicks the login button, and then looks at the messages
 * MessageBox recorded, the requests the simulator logged and the main windows the fixture counted.
 * AccountState is shared by the whole process, so tests that imitate a restart reset it themselves
 * where old values could mislead. The keyring tests replace the key directory with a private
 * keyring that can hang, resume or stop.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>

#include "FreshClient.h"
#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/ServerSettings.h"
#include "encoding/Gbk.h"
#include "service/AccountState.h"
#include "service/ServerConfig.h"
#include "sim/Simulator.h"
#include "store/TableStore.h"
#include "support/FilesHolding.h"
#include "support/Literal.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "support/PrivateKeyring.h"
#include "support/SimEnvironment.h"
#include "ui/MessageBox.h"

namespace lz {
namespace {

using test::Control;
using test::QueueClick;
using test::TakeQueuedInput;
using ui::MessageBox;

// The client's remembered credentials as they lie on disk.
std::filesystem::path CredentialsFile(const std::string& storeRoot) {
    // The path is written out by hand and must follow the store's layout: the check that no file
    // was left behind would pass for any wrong path.
    return std::filesystem::path(storeRoot) / "设置" / "商户信息" / "211195" / "187167" / "用户.数据";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty string, so callers notice it through their checks of the
    // content.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Supplies the two ways to bring up a login window, finished start-up or start-up still running,
// and a login helper. Opening the main window is replaced by a callback that counts.
class LoginWindowTest : public test::FreshClient {
protected:
    std::unique_ptr<LoginWindow> NewLoginWindow() {
        // The callback captures the fixture, so a window must be gone before the fixture is; the
        // tests hold theirs in local variables.
        return std::make_unique<LoginWindow>([this](QWidget* login) {
            ++mainWindowsOpened_;
            // Taken at the moment of the call, because visibility checked after the test's own
            // steps would not prove the order of hiding and opening.
            loginHiddenWhenMainOpened_ = !login->isVisible();
        });
    }

    // A login window after its start-up sequence, as the program shows it.
    std::unique_ptr<LoginWindow> StartLoginWindow() {
        auto window = NewLoginWindow();
        // Start-up is finished before the window shows, so tests using this helper find the
        // remembered password and the service number already settled.
        test::RunStartupToTheEnd(*window);
        window->show();
        return window;
    }

    // A login window on screen as the program shows it, its start-up requests still out.
    std::unique_ptr<LoginWindow> ShowLoginWindowAtOnce() {
        auto window = NewLoginWindow();
        // Comes before Start, whose requests go to the server these settings name.
        ReadServerSettings();
        window->Start();
        window->show();
        // Serves events until the window is on screen, which typed keys rely on. EXPECT is used
        // because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Types into the boxes and clicks 登录, closing the notice when it opens; the main window
    // opens from the event loop once the click has returned.
    void LogIn(LoginWindow& window, const std::string& user, const std::string& password) {
        window.UserNameBox()->setText(QString::fromStdString(user));
        window.PasswordBox()->setText(QString::fromStdString(password));
        // Installed before the click, since the notice is modal and holds click() until it closes.
        // If no notice opens, noticeText_ keeps its earlier value.
        auto watch = test::WhenModalOpens<NoticeWindow>([this](NoticeWindow* notice) {
            noticeText_ = Control<QPlainTextEdit>(notice, "编辑框1")->toPlainText().toStdString();
            notice->close();
        });
        Control<QPushButton>(&window, "按钮1")->click();
        QCoreApplication::processEvents();
    }

    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : MessageBox::Shown()) texts.push_back(shown.text);
        return texts;
    }

    // Counts over the whole test, so a test that logs in before and after a restart expects 2.
    int mainWindowsOpened_ = 0;
    bool loginHiddenWhenMainOpened_ = false;
    std::string noticeText_;
};

struct InputCase {
    const char* name;
    std::string typedUser;
    std::string typedPassword;
    // Also decides which branch the test takes, as either outcome ends in exactly one message box.
    std::string message;    // empty: the sign request goes out
    std::string userInBox;  // what the box holds afterwards
};

class LoginInputTest : public LoginWindowTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(LoginInputTest, ChecksBeforeSending) {
    const InputCase& c = GetParam();
    auto window = StartLoginWindow();
    // Start-up sends a sign request of its own; without this the count below would include it.
    simulator_->ClearRequests();
    // A scripted refusal makes accepted input end in one message as well, with no notice or main
    // window to deal with.
    simulator_->ScriptReply("sign", "0|用户名或密码错误");
    window->UserNameBox()->setText(QString::fromStdString(c.typedUser));
    window->PasswordBox()->setText(QString::fromStdString(c.typedPassword));
    Control<QPushButton>(window.get(), "按钮1")->click();

    ASSERT_EQ(MessageBox::Shown().size(), 1u);
    EXPECT_EQ(window->UserNameBox()->text().toStdString(), c.userInBox);
    auto requests = simulator_->Requests("sign");
    if (c.message.empty()) {
        EXPECT_EQ(ShownTexts()[0], "0|用户名或密码错误");
        ASSERT_EQ(requests.size(), 1u);
        // The server must get the cleaned name that the box now shows, not the text as it was
        // typed.
        EXPECT_EQ(requests[0].Value("username"), c.userInBox);
    } else {
        EXPECT_EQ(ShownTexts()[0], c.message);
        EXPECT_TRUE(requests.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginInputTest,
    ::testing::Values(InputCase{"SpacesGoUpperCaseStays", " Demo01\u3000", " demo 123456 ", "", "Demo01"},
                      InputCase{"ShortNameWithLongPassword", "demo1", "12345678901234567890",
                                "用户名长度少于6位。", "demo1"},
                      InputCase{"LongNameAfterPasswordChecks", "abcdefghijklmnopq", "demo123456",
                                "用户长度大于16位。", "abcdefghijklmnopq"},
                      InputCase{"ChineseBeforeLengthChecks", "演示", "1", "用户名不支持中文或字符", "演示"}),
    [](const auto& info) { return info.param.name; });

// The characters &, =, # and ? have a meaning in a web address, and %41 would decode to A. A
// missing escape would therefore show as a changed password or as additional keys.
TEST_F(LoginWindowTest, PasswordWithPathCharactersLogsInAsTyped) {
    // The window removes spaces; everything else reaches the server exactly as typed.
    const std::string password = "Pa&s=w#d%41?中x";
    simulator_->AddAccount({.userName = "Alice01", .password = password});
    auto window = StartLoginWindow();
    simulator_->ClearRequests();
    LogIn(*window, "Alice01", "Pa&s=w#d%41?中 x");

    EXPECT_TRUE(MessageBox::Shown().empty());
    EXPECT_EQ(mainWindowsOpened_, 1);
    const auto requests = simulator_->Requests("sign");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Value("password"), password);
    // User name and password and nothing more: an unescaped "&s=" would have been split off as a
    // third key.
    EXPECT_EQ(requests[0].keys.size(), 2u);
}

TEST_F(LoginWindowTest, ShortOrMerchantRepliesOpenNothing) {
    auto window = StartLoginWindow();
    // Ten fields, one short of the eleven a complete reply has, so the text is shown as the
    // server's message. The scripted reply is used up by this login; the next one gets the
    // simulator's own answer.
    simulator_->ScriptReply("sign", "1|2|3|4|5|6|7|8|9|10");
    LogIn(*window, "demo01", "demo123456");
    LogIn(*window, "shop01", "shop123456");
    // Stopped last, because the two logins before it need a server that answers.
    simulator_->Stop();
    LogIn(*window, "demo01", "demo123456");

    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"1|2|3|4|5|6|7|8|9|10", "商户帐号禁止登录澜泽通客户端",
                                                      "登录：连接服务器失败，请稍后再试。"}));
    EXPECT_EQ(mainWindowsOpened_, 0);
    // None of the three attempts may leave credentials behind, not even the merchant's, whose
    // password was correct.
    EXPECT_FALSE(std::filesystem::exists(CredentialsFile(StoreRoot())));
    // The merchant reply still filled the account state before it was refused.
    EXPECT_EQ(AccountState::Instance().Credentials().userName, "shop01");
}

TEST_F(LoginWindowTest, SuccessFillsTheAccountAndRemembersTheCredentials) {
    simulator_->WithState([](sim::SimState& state) {
        state.announcement = "系统公告：今日维护";
        return 0;
    });
    // The values differ from one another, so two reply fields read in the wrong order would show
    // up below.
    simulator_->AddAccount({.userName = "Alice01",
                            .password = "pa55word#1",
                            .balance = "12.50",
                            .withdrawable = "3.00",
                            .securityQuestion = "你喜欢的颜色？",
                            .contactQq = "10001",
                            .realName = "王五",
                            .alipayAccount = "alice@example.com"});
    auto window = StartLoginWindow();
    LogIn(*window, "Alice01", "pa55word#1");

    EXPECT_TRUE(MessageBox::Shown().empty());
    const AccountState& account = AccountState::Instance();
    EXPECT_EQ(account.Credentials().userName, "Alice01");
    EXPECT_EQ(account.Credentials().password, "pa55word#1");
    EXPECT_EQ(account.balance, "12.50");
    EXPECT_EQ(account.withdrawable, "3.00");
    EXPECT_EQ(account.securityQuestion, "你喜欢的颜色？");
    EXPECT_EQ(account.contactQq, "10001");
    EXPECT_EQ(account.realName, "王五");
    EXPECT_EQ(account.alipayAccount, "alice@example.com");
    EXPECT_EQ(account.announcement, "系统公告：今日维护");
    EXPECT_FALSE(account.serviceQq.empty());
    EXPECT_EQ(noticeText_, "系统公告：今日维护");
    EXPECT_EQ(mainWindowsOpened_, 1);
    EXPECT_TRUE(loginHiddenWhenMainOpened_);

    // The file is GBK on disk and is converted before it is searched.
    const std::string stored = GbkToUtf8(ReadFile(CredentialsFile(StoreRoot())));
    // The layout is name, separator, sealed password; rfind at 0 demands it from the first
    // character on.
    EXPECT_EQ(stored.rfind("Alice01|enc1:", 0), 0u);
    EXPECT_EQ(stored.find("pa55word"), std::string::npos);
    EXPECT_EQ(ModeOf(CredentialsFile(StoreRoot())), 0600u);
    // The directory is checked as well as the file, because write access to it would let others
    // replace the file.
    EXPECT_EQ(ModeOf(std::filesystem::path(StoreRoot()) / "设置"), 0700u);
    EXPECT_EQ(ModeOf(KeyDirectory() + "/credentials.key"), 0600u);

    // The next start shows the same credentials.
    window.reset();
    // A new window has empty boxes, so the text in them has to come from what was remembered.
    auto next = StartLoginWindow();
    EXPECT_EQ(next->UserNameBox()->text().toStdString(), "Alice01");
    EXPECT_EQ(next->PasswordBox()->text().toStdString(), "pa55word#1");
}

TEST_F(LoginWindowTest, PlaceOthersMayWriteIsRefusedWithAMessage) {
    struct Case {
        const char* name;
        std::string place;
        // An open store root hides name and password alike; an open key directory costs the
        // password alone, as the name is stored in clear text.
        const char* userInBox;  // the remembered user name, when the store can still be read
    };
    const Case cases[] = {
        {"StoreRoot", StoreRoot(), ""},
        {"KeyDirectory", KeyDirectory(), "Alice01"},
    };
    simulator_->AddAccount({.userName = "Alice01", .password = "pa55word#1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both places are wiped for each case, so the login below creates them again with private
        // modes and nothing remembered carries over.
        std::filesystem::remove_all(StoreRoot());
        std::filesystem::remove_all(KeyDirectory());
        auto window = StartLoginWindow();
        LogIn(*window, "Alice01", "pa55word#1");
        // Shows that the login itself raised no complaint, so the single message after the restart
        // belongs to the changed mode.
        ASSERT_EQ(ShownTexts(), std::vector<std::string>{});
        window.reset();
        const std::string& place = c.place;
        // Opens the place to everyone (0777) between two runs, after the window that wrote to it
        // is gone.
        std::filesystem::permissions(place, std::filesystem::perms::all);

        auto next = StartLoginWindow();
        ASSERT_EQ(ShownTexts().size(), 1u);
        EXPECT_NE(ShownTexts()[0].find(place + " 不属于当前用户，或其他用户可以写入。"), std::string::npos)
            << ShownTexts()[0];
        EXPECT_EQ(next->UserNameBox()->text().toStdString(), c.userInBox);
        EXPECT_EQ(next->PasswordBox()->text().toStdString(), "");
        // Private again before the next round removes and recreates the directories.
        std::filesystem::permissions(place, std::filesystem::perms::owner_all);
        MessageBox::ClearShown();
    }
}

TEST_F(LoginWindowTest, FieldsPastTheEleventhAreIgnored) {
    auto window = StartLoginWindow();
    // Thirteen fields, two more than are read. Counting from 1, the balance is field 1, the
    // question 5, the announcement 9 and the service number 10; "extra" and "more" must neither
    // shift these nor cause a message.
    simulator_->ScriptReply("sign", "0.5|0.1|x|y|问题|123|赵六|zl@example.com|公告|900|普通|extra|more");
    LogIn(*window, "demo01", "demo123456");
    const AccountState& account = AccountState::Instance();
    EXPECT_EQ(account.balance, "0.5");
    EXPECT_EQ(account.securityQuestion, "问题");
    EXPECT_EQ(account.announcement, "公告");
    EXPECT_EQ(account.serviceQq, "900");
    EXPECT_EQ(mainWindowsOpened_, 1);
    EXPECT_TRUE(MessageBox::Shown().empty());
}

// The notice is read back as plain text, so markup that had been interpreted would have lost its
// tags and the comparison would fail.
TEST_F(LoginWindowTest, MarkupInTheAnnouncementIsShownAsItCame) {
    const std::string announcement = std::string(test::kBoldMarkup) + test::kImageMarkup + test::kEntity;
    auto window = StartLoginWindow();
    simulator_->ScriptReply("sign", "0.5|0.1|x|y|问题|123|赵六|zl@example.com|" + announcement + "|900|普通");
    LogIn(*window, "demo01", "demo123456");
    EXPECT_EQ(noticeText_, announcement);
}

TEST_F(LoginWindowTest, RememberedValuesFromDisk) {
    struct Case {
        const char* name;
        std::string stored;
        std::string user, password;
    };
    // A sealed value that cannot be opened still gives the user name with an empty password,
    // whereas a line without the separator gives neither.
    for (const Case& c :
         {Case{"PlainLegacyValue", "olduser1|oldpass1", "olduser1", "oldpass1"},
          Case{"TamperedValue",
               "olduser1|enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==", "olduser1", ""},
          Case{"NoSeparator", "olduser1", "", ""}}) {
        SCOPED_TRACE(c.name);
        {
            // Its scope ends before the test writes, so the window is gone when the stored value
            // is replaced.
            auto first = StartLoginWindow();  // prepares the database
        }
        TableStore store;
        std::string error;
        ASSERT_TRUE(store.OpenDatabase(StoreRoot(), "设置"));
        ASSERT_TRUE(store.WriteText("商户信息", "用户", "用户", c.stored, error)) << error;
        auto window = StartLoginWindow();
        EXPECT_EQ(window->UserNameBox()->text().toStdString(), c.user);
        EXPECT_EQ(window->PasswordBox()->text().toStdString(), c.password);
    }
}

TEST_F(LoginWindowTest, FindPasswordWithoutStoredCredentialsShowsAnEmptyNumber) {
    auto window = StartLoginWindow();
    Control<QPushButton>(window.get(), "按钮_找回密码")->click();
    auto shown = MessageBox::Shown();
    ASSERT_EQ(shown.size(), 1u);
    // With nothing remembered, the early sign request brings no number, and the text ends right
    // after the colon and its space.
    EXPECT_EQ(shown[0].text, "为保障用户资金安全!请联系客服QQ: ");
    EXPECT_EQ(shown[0].title, "安全提示");
    EXPECT_EQ(shown[0].icon, ui::Icon::None);
}

TEST_F(LoginWindowTest, StartupSignRequestFetchesTheServiceNumber) {
    {
        // This login puts credentials on disk; the second window's early sign request needs them
        // to obtain a number.
        auto window = StartLoginWindow();
        LogIn(*window, "demo01", "demo123456");
    }
    // Forgets the number the first login brought, so the one found below must come from the second
    // start-up.
    AccountState::Instance() = AccountState{};
    auto window = StartLoginWindow();
    EXPECT_EQ(AccountState::Instance().serviceQq, "800012345");
    // The early request fetches the number without logging anyone in: the account's credentials
    // stay empty.
    EXPECT_TRUE(AccountState::Instance().Credentials().userName.empty());
    MessageBox::ClearShown();
    Control<QPushButton>(window.get(), "按钮_找回密码")->click();
    EXPECT_EQ(MessageBox::Shown().at(0).text, "为保障用户资金安全!请联系客服QQ: 800012345");
}

TEST_F(LoginWindowTest, UsableWhileTheEarlySignRequestHangs) {
    {
        // Remembered credentials, so that the early sign request can bring a number.
        auto first = StartLoginWindow();
        LogIn(*first, "demo01", "demo123456");
    }
    AccountState::Instance() = AccountState{};
    MessageBox::ClearShown();
    simulator_->ClearRequests();
    simulator_->SetHang("sign", true);

    auto window = ShowLoginWindowAtOnce();
    // Waits until the request has reached the server, so the checks that follow run while it is
    // certainly unanswered. The 30 seconds are an upper limit, not a delay.
    ASSERT_TRUE(simulator_->WaitForRequest("sign", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->StartupRequestsPending());
    EXPECT_EQ(window->UserNameBox()->text().toStdString(), "demo01");

    // The boxes take typing and the buttons answer.
    window->UserNameBox()->clear();
    QTest::keyClicks(window->UserNameBox(), QStringLiteral("demo"));
    EXPECT_EQ(window->UserNameBox()->text().toStdString(), "demo");
    // "demo" has 4 characters and is refused before anything is sent, so this click returns
    // although sign requests hang.
    Control<QPushButton>(window.get(), "按钮1")->click();
    Control<QPushButton>(window.get(), "按钮_找回密码")->click();
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{"用户名长度少于6位。", "为保障用户资金安全!请联系客服QQ: "}));

    // The answer, when it comes, fills in the number.
    simulator_->SetHang("sign", false);
    ASSERT_TRUE(test::WaitForStartupRequests(*window));
    EXPECT_EQ(AccountState::Instance().serviceQq, "800012345");
    EXPECT_TRUE(AccountState::Instance().Credentials().userName.empty());

    // Typed after "demo", this completes "demo01": the late answer must not have disturbed what
    // stood in the box.
    QTest::keyClicks(window->UserNameBox(), QStringLiteral("01"));
    LogIn(*window, "demo01", "demo123456");
    // One main window from the login that prepared the credentials and one from this login.
    EXPECT_EQ(mainWindowsOpened_, 2);
}

TEST_F(LoginWindowTest, ClosedWhileTheStartupRequestsHang) {
    // Covers both start-up requests: one round closes the window during the version check, the
    // other during the early sign request.
    for (const char* method : {"dezoz.txt", "sign"}) {
        SCOPED_TRACE(method);
        simulator_->PublishUpdate("版本号:1.0", "");
        simulator_->ClearRequests();
        simulator_->SetHang(method, true);
        auto window = ShowLoginWindowAtOnce();
        // Without a version check start-up goes on at once, and waiting for its request would run
        // into the time limit.
        if (std::string(method) == "dezoz.txt" && window->StartupGoesOn()) continue;  // no version check here
        ASSERT_TRUE(simulator_->WaitForRequest(method, 1, std::chrono::seconds(30)));
        window->close();
        // Breaks off the request still out; nothing of it reaches anything afterwards.
        window.reset();
        // Lifted once the window is destroyed, so a late answer has its chance to do harm; the
        // event loop then delivers whatever was queued.
        simulator_->SetHang(method, false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(AccountState::Instance().serviceQq.empty());
        EXPECT_TRUE(MessageBox::Shown().empty());
    }
}

// Clicks the login button while the version check is held back, and looks at the window from a
// timer that fires inside the waiting click.
TEST_F(LoginWindowTest, LoginBeforeTheVersionCheckWaitsForIt) {
    simulator_->PublishUpdate("版本号:1.0", "");
    simulator_->SetHang("dezoz.txt", true);
    auto window = ShowLoginWindowAtOnce();
    if (window->StartupGoesOn()) GTEST_SKIP() << "built without the version check";
    ASSERT_TRUE(simulator_->WaitForRequest("dezoz.txt", 1, std::chrono::seconds(30)));

    // Runs while the login waits: the window still serves its events. A login that did not
    // wait would have had its sign request at the server well before this.
    std::optional<size_t> signsWhileWaiting;
    std::string waitingSaid;
    QLabel* waiting = Control<QLabel>(window.get(), "标签_登录等待");
    // Must be armed before LogIn, which does not return until the version check is answered. The
    // timer's function is also what releases the check, so without it the click would keep
    // waiting.
    QTimer::singleShot(200, [&] {
        signsWhileWaiting = simulator_->Requests("sign").size();
        if (waiting->isVisible()) waitingSaid = waiting->text().toStdString();
        simulator_->SetHang("dezoz.txt", false);
    });
    LogIn(*window, "demo01", "demo123456");

    // An empty optional means the timer never fired during the wait; that would otherwise be
    // mistaken for a count of zero.
    ASSERT_TRUE(signsWhileWaiting.has_value());
    // Zero covers the early sign request as well as the login's own: neither goes out before the
    // version check is answered.
    EXPECT_EQ(*signsWhileWaiting, 0u);
    // The window said what it waited for.
    EXPECT_EQ(waitingSaid, "正在检查版本，请稍候…");
    EXPECT_TRUE(window->StartupGoesOn());
    EXPECT_EQ(mainWindowsOpened_, 1);
    EXPECT_TRUE(MessageBox::Shown().empty());
}

// A login that gets no answer says so, never with an empty box or the page of a proxy, and
// while it waits the window shows that it does.
struct UnansweredLoginCase {
    const char* name;
    // Breaks the server after start-up has finished, so the failure meets the login request alone.
    std::function<void(sim::Simulator&)> fail;
    std::string message;
    size_t samplesAtLeast;  // of the wait, taken every 100 ms
};

class UnansweredLoginTest : public LoginWindowTest,
                            public ::testing::WithParamInterface<UnansweredLoginCase> {};

TEST_P(UnansweredLoginTest, SaysWhatHappenedAndShowsItWaits) {
    auto window = StartLoginWindow();
    GetParam().fail(*simulator_);
    window->UserNameBox()->setText(QStringLiteral("demo01"));
    window->PasswordBox()->setText(QStringLiteral("demo123456"));
    QLabel* waiting = Control<QLabel>(window.get(), "标签_登录等待");
    EXPECT_FALSE(waiting->isVisible());

    std::vector<std::string> seenWhileWaiting;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        // A sample taken while the label is hidden is recorded as an empty string, which makes the
        // comparison at the end fail instead of going unnoticed.
        seenWhileWaiting.push_back(waiting->isVisible() ? waiting->text().toStdString() : "");
    });
    // The timer can fire only if the waiting window serves its events, so a frozen window would
    // yield too few samples.
    sampler.start(100);
    window->activateWindow();
    // The click goes through the window system like a user's, which is why the window is activated
    // first.
    QueueClick(Control<QPushButton>(window.get(), "按钮1"));
    TakeQueuedInput();
    // Stopped as soon as the login is over, because a later tick would find the label hidden and
    // add an empty sample.
    sampler.stop();

    EXPECT_EQ(ShownTexts(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(mainWindowsOpened_, 0);
    EXPECT_FALSE(waiting->isVisible());
    // Every sample of the wait saw the window say it waits.
    EXPECT_GE(seenWhileWaiting.size(), GetParam().samplesAtLeast);
    for (const std::string& seen : seenWhileWaiting) EXPECT_EQ(seen, "正在登录，请稍候…");
}

// The hanging server must give at least 100 samples at 100 ms, about 10 seconds of visible
// waiting. The other failures may be reported before the first tick, so they demand none.
INSTANTIATE_TEST_SUITE_P(
    Failures, UnansweredLoginTest,
    ::testing::Values(UnansweredLoginCase{"NoServer", [](sim::Simulator& sim) { sim.Stop(); },
                                          "登录：连接服务器失败，请稍后再试。", 0},
                      UnansweredLoginCase{"HungPastItsTimeOut",
                                          [](sim::Simulator& sim) { sim.SetHang("sign", true); },
                                          "登录：服务器无响应，请稍后再试。", 100},
                      UnansweredLoginCase{"ProxyErrorPage",
                                          [](sim::Simulator& sim) {
                                              // The page itself must not reach the user; the
                                              // expected message says no more than that the reply
                                              // was wrong.
                                              sim.ScriptReply(
                                                  "sign",
                                                  "<html><body><h1>502 Bad Gateway</h1></body></html>", 502);
                                          },
                                          "登录：服务器回复有误，请稍后再试。", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds one sign request at the simulator, before it is answered, until released.
class SignGate {
public:
    // Arms the gate for one request. It is called before the window starts, so that the early sign
    // request is the one caught.
    void HoldNext() { holdNext_ = true; }
    void Release() {
        {
            // The flag changes under the mutex, so a waiter that has just tested it cannot miss
            // the notification; the lock is dropped before waking it.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    void OnRequest(const sim::LoggedRequest& request) {
        // The method is compared first, so other requests do not use up the arming. The exchange
        // reads and clears the flag in one step, letting a single request through to the wait.
        if (request.method != "sign" || !holdNext_.exchange(false)) return;
        std::unique_lock lock(mutex_);
        // The condition also covers a release that came first: the wait then returns at once.
        changed_.wait(lock, [this] { return released_; });
    }

private:
    // Atomic because the test sets it while the simulator's handler may be reading it, outside the
    // mutex.
    std::atomic<bool> holdNext_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    // Not reset after a release, so one gate holds back one request.
    bool released_ = false;
};

TEST_F(LoginWindowTest, EarlySignReplyAfterTheLoginChangesNothing) {
    SignGate gate;
    // Replaces the fixture's simulator with one that reports its requests to the gate; the
    // environment has to be exported again for the client to find the new server.
    simulator_ = std::make_unique<sim::Simulator>(sim::SimOptions{
        .demoData = true,
        .onRequest = [&gate](const sim::LoggedRequest& request) { gate.OnRequest(request); }});
    test::ExportClientEnvironment(*simulator_);
    {
        auto first = StartLoginWindow();
        LogIn(*first, "demo01", "demo123456");
    }
    AccountState::Instance() = AccountState{};
    simulator_->ClearRequests();

    gate.HoldNext();
    auto window = ShowLoginWindowAtOnce();
    // Kept in a variable instead of asserted here: leaving the test now would leave the simulator
    // waiting at a closed gate. The assertion follows the release.
    const bool held = simulator_->WaitForRequest("sign", 1, std::chrono::seconds(30));
    // The login's own reply, with a number of its own, comes before the early one.
    simulator_->ScriptReply("sign", "0.5|0.1|x|y|问题|123|赵六|zl@example.com|公告|900|普通");
    if (held) LogIn(*window, "demo01", "demo123456");
    // Now the early reply comes last. If it were still applied, the demo number 800012345 would
    // replace the login's 900.
    gate.Release();
    ASSERT_TRUE(held);
    ASSERT_TRUE(test::WaitForStartupRequests(*window));

    EXPECT_EQ(mainWindowsOpened_, 2);
    // The held early request and the login's own, so both really took place.
    EXPECT_EQ(simulator_->Requests("sign").size(), 2u);
    EXPECT_EQ(AccountState::Instance().serviceQq, "900");
}

// The client as a desktop user runs it: no key directory set, the desktop's keyring on
// the session bus, a home directory of the test's own.
class LoginWindowKeyringTest : public LoginWindowTest {
protected:
    void SetUp() override {
        // Runs first because it sets LANZETONG_KEY_DIR, which would force the key file; the
        // variable is removed again right after.
        LoginWindowTest::SetUp();
        ::unsetenv("LANZETONG_KEY_DIR");
        ::unsetenv("XDG_CONFIG_HOME");
        if (const char* home = std::getenv("HOME")) savedHome_ = home;
        ::setenv("HOME", Home().toUtf8().constData(), 1);
        // A failed assertion inside Start leaves just that function; the wrapper ends the set-up
        // as well.
        ASSERT_NO_FATAL_FAILURE(keyring_.Start());
    }
    // Puts back what the process shares, so that later tests do not inherit this home directory or
    // a keyring time limit.
    void TearDown() override {
        keyring_.Stop();
        ::setenv("HOME", savedHome_.c_str(), 1);
        ::unsetenv("LANZETONG_KEYRING_TIMEOUT_MS");
    }

    QString Home() const { return dir_.path() + QStringLiteral("/home"); }
    std::filesystem::path KeyFile() const {
        return Home().toStdString() + "/.config/lanzetong/credentials.key";
    }

    std::string savedHome_;
    // Home() is called while the fixture is being built; this works because dir_ belongs to a base
    // class and already exists.
    test::PrivateKeyring keyring_{Home()};
};

TEST_F(LoginWindowKeyringTest, RememberedLoginSurvivesARestartWithItsKeyInTheKeyringOnly) {
    simulator_->AddAccount({.userName = "Alice01", .password = "pa55word#1"});
    auto window = StartLoginWindow();
    LogIn(*window, "Alice01", "pa55word#1");
    ASSERT_EQ(mainWindowsOpened_, 1);

    window.reset();
    auto next = StartLoginWindow();
    EXPECT_EQ(next->UserNameBox()->text().toStdString(), "Alice01");
    EXPECT_EQ(next->PasswordBox()->text().toStdString(), "pa55word#1");

    const auto items = test::PrivateKeyring::ItemsOf("lanzetong");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    // The directory searched holds both the store and the home, so the clear password and the key
    // are looked for in everything the client wrote there.
    EXPECT_EQ(test::FilesHolding(dir_.path(), "pa55word#1"), std::vector<std::string>{});
    EXPECT_EQ(test::FilesHolding(dir_.path(), items[0].secret), std::vector<std::string>{});
}

// Goes through two starts with a hanging keyring: one where it answers in time, and one where it
// is given up and the key file takes over.
TEST_F(LoginWindowKeyringTest, HungKeyringHoldsNeitherTheWindowNorTheLogin) {
    {
        auto first = StartLoginWindow();
        LogIn(*first, "demo01", "demo123456");
    }
    keyring_.Hang();
    simulator_->ClearRequests();

    // Longer than the checks below can take: the window does not wait that long to show.
    ::setenv("LANZETONG_KEYRING_TIMEOUT_MS", "20000", 1);
    auto window = ShowLoginWindowAtOnce();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->UserNameBox()->text().toStdString(), "demo01");
    // The name is readable without a key; the password has to wait for the keyring, so its box
    // starts empty.
    EXPECT_EQ(window->PasswordBox()->text().toStdString(), "");
    EXPECT_TRUE(window->StartupRequestsPending());
    // A keyring that answers late, within the bound, still brings the password, and the
    // early sign request goes out with it.
    keyring_.Resume();
    ASSERT_TRUE(test::WaitForStartupRequests(*window));
    EXPECT_EQ(window->PasswordBox()->text().toStdString(), "demo123456");
    // A single early request, sent after the password arrived: one sent sooner would have carried
    // an empty password or made a second entry.
    ASSERT_EQ(simulator_->Requests("sign").size(), 1u);
    EXPECT_EQ(simulator_->Requests("sign")[0].Value("password"), "demo123456");
    window.reset();

    keyring_.Hang();
    // The user types the password and logs in; remembering it gives the keyring up.
    ::setenv("LANZETONG_KEYRING_TIMEOUT_MS", "1000", 1);
    // The limit is now 1 second, so the login, which also needs the keyring to remember the
    // password, gives it up soon.
    window = ShowLoginWindowAtOnce();
    QTest::keyClicks(window->PasswordBox(), QStringLiteral("demo123456"));
    LogIn(*window, "demo01", "demo123456");
    // The first login and this one; the window in between was closed without logging in.
    EXPECT_EQ(mainWindowsOpened_, 2);
    window.reset();

    // Remembered with the key file meanwhile, it is there at the next start.
    auto next = StartLoginWindow();
    EXPECT_EQ(next->UserNameBox()->text().toStdString(), "demo01");
    EXPECT_EQ(next->PasswordBox()->text().toStdString(), "demo123456");
    EXPECT_TRUE(std::filesystem::exists(KeyFile()));
}

TEST_F(LoginWindowKeyringTest, WhatTheUserTypedWhileTheKeyringWaitsStands) {
    {
        auto first = StartLoginWindow();
        LogIn(*first, "demo01", "demo123456");
    }
    ::setenv("LANZETONG_KEYRING_TIMEOUT_MS", "20000", 1);
    struct Typing {
        const char* name;
        QString userName;  // empty: the remembered one stays
        QString password;
    };
    // A typed password must not be overwritten by the remembered one. With another user name the
    // box must stay empty, since the remembered password belongs to demo01.
    for (const Typing& typing : {Typing{"PasswordTyped", {}, QStringLiteral("typed999")},
                                 Typing{"OtherUser", QStringLiteral("other01"), {}}}) {
        SCOPED_TRACE(typing.name);
        // Hung anew in each round before the window starts, so the remembered password cannot
        // arrive before the typing is done.
        keyring_.Hang();
        auto window = ShowLoginWindowAtOnce();
        if (!typing.userName.isEmpty()) window->UserNameBox()->setText(typing.userName);
        QTest::keyClicks(window->PasswordBox(), typing.password);
        keyring_.Resume();
        ASSERT_TRUE(test::WaitForStartupRequests(*window));
        // Expects "typed999" in the first round and an empty box in the second, where keyClicks
        // had nothing to type.
        EXPECT_EQ(window->PasswordBox()->text(), typing.password);
    }
}

TEST_F(LoginWindowKeyringTest, KeyringGoneLeavesTheUserNameAndAnEmptyPassword) {
    {
        auto first = StartLoginWindow();
        LogIn(*first, "demo01", "demo123456");
    }
    // The key was in the keyring alone, so from here on the stored password cannot be opened.
    keyring_.Stop();
    auto window = StartLoginWindow();
    EXPECT_EQ(window->UserNameBox()->text().toStdString(), "demo01");
    EXPECT_EQ(window->PasswordBox()->text().toStdString(), "");
    // Failing to open a password must not create a key: a new one could not open the stored value
    // anyway.
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
}

}  // namespace
}  // namespace lz
