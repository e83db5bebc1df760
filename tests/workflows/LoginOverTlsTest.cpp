// Logging in over HTTPS, from a fresh start as the program starts: the simulator speaks TLS
// with a certificate made for the test, and the client is pointed at it through its
// settings. A certificate the client cannot trust gets nothing: no version check, no early
// sign request, no login, and the user is told why.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>

#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/RegisterWindow.h"
#include "service/AccountState.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "support/TestCertificates.h"
#include "ui/MessageBox.h"
#include "ui/Text.h"
#include "window/MainWindow.h"
#include "workflows/Workflows.h"

namespace lz {
namespace {

using test::Control;
using test::TestCertificateAuthority;
using Files = TestCertificateAuthority::ServerFiles;

// Each row of the table picks the certificate the simulator will show and says whether the client
// should accept it. The fixture issues that certificate, starts the simulator with it and sets the
// client's environment, and only then do the tests build a login window and drive it through
// queued clicks. Both tests judge the outcome by the message boxes shown and the requests that
// reached the simulator.
struct LoginCase {
    // Also the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // A function, not ready files: the rows exist before any fixture does, while the authorities
    // are made anew for each test.
    std::function<Files(const TestCertificateAuthority& platform, const TestCertificateAuthority& stranger)>
        serverCertificate;
    // The registration test branches on this too.
    bool loggedIn;
};

class LoginOverTlsTest : public testing::TestWithParam<LoginCase> {
protected:
    void SetUp() override {
        const Files files = GetParam().serverCertificate(platformCa_, strangerCa_);
        sim::SimOptions options{.demoData = true};
        options.tls = sim::TlsFiles{files.certificate.string(), files.key.string()};
        simulator_ = std::make_unique<sim::Simulator>(options);
        // The simulator must already exist here, since the lambda asks it for each role's port.
        // Overwriting replaces the values an earlier case left.
        for (const auto& [name, value] :
             sim::ClientEnvironment([this](sim::Role role) { return simulator_->Port(role); }, true)) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        ::setenv("LANZETONG_CA_FILE", platformCa_.CaFile().c_str(), 1);
        ::setenv("LANZETONG_STORE_ROOT", (Dir() + "/store").c_str(), 1);
        ::setenv("LANZETONG_KEY_DIR", (Dir() + "/keys").c_str(), 1);
        // This state outlives a test: after the Trusted case it holds demo01, and the next case
        // expects an empty user name.
        AccountState::Instance() = AccountState{};
        ui::MessageBox::ClearShown();
    }

    std::string Dir() const { return dir_.path().toStdString(); }

    // The tests compare the whole list, so an extra box fails them just as a missing one does.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ui::ShownMessage& shown : ui::MessageBox::Shown()) texts.push_back(shown.text);
        return texts;
    }

    // Must stay above the authorities: members are initialised in declaration order, and their
    // initialisers call Dir().
    QTemporaryDir dir_;
    TestCertificateAuthority platformCa_{Dir(), "platform"};
    // Its CA file is never given to the client, so nothing it signs leads to a trusted root.
    TestCertificateAuthority strangerCa_{Dir(), "stranger"};
    std::unique_ptr<sim::Simulator> simulator_;
    // Set only by the login window's callback, so null means that no login got through.
    std::unique_ptr<MainWindow> mainWindow_;
};

TEST_P(LoginOverTlsTest, LoginGoesThroughOnlyWithATrustedCertificate) {
    LoginWindow login([this](QWidget* loginWindow) {
        mainWindow_ = std::make_unique<MainWindow>(loginWindow);
        InstallWorkflows(*mainWindow_);
    });
    test::RunStartupToTheEnd(login);
    login.show();
    login.UserNameBox()->setText(QStringLiteral("demo01"));
    login.PasswordBox()->setText(QStringLiteral("demo123456"));
    // Set up before the click, because the modal notice opens while the queued input is being
    // served.
    auto watch = test::WhenModalOpens<NoticeWindow>([](NoticeWindow* notice) { notice->close(); });
    login.activateWindow();
    test::QueueClick(Control<QPushButton>(&login, "按钮1"));
    test::TakeQueuedInput();

    if (GetParam().loggedIn) {
        EXPECT_TRUE(mainWindow_);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(AccountState::Instance().Credentials().userName, "demo01");
        // The early sign request at start and the login.
        EXPECT_EQ(simulator_->Requests("sign").size(), 2u);
    } else {
        EXPECT_FALSE(mainWindow_);
        EXPECT_EQ(Messages(), std::vector<std::string>{"登录：证书无效"});
        EXPECT_EQ(AccountState::Instance().Credentials().userName, "");
        // Counts requests of every kind, the startup's included. The streamed part is evaluated
        // only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(simulator_->Requests().empty()) << simulator_->Requests().front().MaskedPath();
    }
}

TEST_P(LoginOverTlsTest, RegistrationGoesThroughOnlyWithATrustedCertificate) {
    LoginWindow login([](QWidget*) {});
    test::RunStartupToTheEnd(login);
    login.show();
    // Runs while the click() below is still waiting on the modal window, so the checks after it
    // see the finished registration.
    auto watch = test::WhenModalOpens<RegisterWindow>([](RegisterWindow* window) {
        auto set = [window](const char* name, const char* text) {
            Control<QLineEdit>(window, name)->setText(QString::fromUtf8(text));
        };
        set("编辑框_用户名", "newuser01");
        set("编辑框_密码", "secret12");
        set("编辑框_确认密码", "secret12");
        set("编辑框_联系QQ", "123456789");
        set("编辑框_真实姓名", "张三");
        set("编辑框_支付宝", "zhangsan@example.com");
        set("编辑框_安全答案", "蓝色");
        Control<QComboBox>(window, "组合框_安全问题")->setCurrentIndex(1);
        window->activateWindow();
        test::QueueClick(Control<QPushButton>(window, "按钮_注册"));
        test::TakeQueuedInput();
        // A refused registration can leave the window open, and click() would then not return.
        if (window->isVisible()) window->reject();
    });
    Control<QPushButton>(&login, "按钮_注册账户")->click();

    if (GetParam().loggedIn) {
        EXPECT_EQ(Messages(), std::vector<std::string>{"注册成功"});
        EXPECT_EQ(simulator_->Requests("ZC").size(), 1u);
    } else {
        EXPECT_EQ(Messages(), std::vector<std::string>{"注册：证书无效"});
        EXPECT_TRUE(simulator_->Requests().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, LoginOverTlsTest,
    testing::Values(LoginCase{"Trusted",
                              [](const auto& platform, const auto&) {
                                  return platform.IssueServerCertificate("sim", {"127.0.0.1"});
                              },
                              true},
                    LoginCase{"ForAnotherHost",
                              [](const auto& platform, const auto&) {
                                  // Trusted issuer and valid dates; only the host differs from the
                                  // accepted 127.0.0.1.
                                  return platform.IssueServerCertificate("sim", {"127.0.0.2"});
                              },
                              false},
                    LoginCase{"Expired",
                              [](const auto& platform, const auto&) {
                                  // Valid from 48 hours ago until one hour ago, so only the dates
                                  // are wrong.
                                  return platform.IssueServerCertificate(
                                      "sim", {"127.0.0.1"}, std::chrono::hours(-48), std::chrono::hours(-1));
                              },
                              false},
                    LoginCase{"SignedByAnUnknownCa",
                              [](const auto&, const auto& stranger) {
                                  // Right host and dates; only the issuer is unknown to the
                                  // client.
                                  return stranger.IssueServerCertificate("sim", {"127.0.0.1"});
                              },
                              false}),
    [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
