// A second 登录 given while a login runs (its sign request out, the pause before the
// notice, the notice) starts nothing, and neither does another button of the login window:
// one sign request, one notice, then the real main window, which destroys the login window,
// as the program runs them.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <ostream>
#include <utility>

#include "app/FreshClient.h"
#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/RegisterWindow.h"
#include "support/HeldRequest.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "support/PlatformInput.h"
#include "support/WaitUntil.h"
#include "ui/Clock.h"
#include "ui/WindowThread.h"
#include "window/MainWindow.h"
#include "workflows/Workflows.h"

namespace lz {
namespace {

using test::Control;

// The program's own clock, with input given through the window system as the window
// thread's first pause begins, so that the pause's own event loop is what finds it.
class InputAtFirstPause : public ui::Clock {
public:
    explicit InputAtFirstPause(std::function<void()> giveInput)
        : program_(ui::CurrentClock()), giveInput_(std::move(giveInput)) {
        ui::InstallClock(this);
    }
    ~InputAtFirstPause() override { ui::InstallClock(nullptr); }

    QDateTime Now() override { return program_.Now(); }
    void Delay(int ms) override {
        if (giveInput_ && ui::IsWindowThread()) {
            std::exchange(giveInput_, {})();
            given_ = true;
        }
        program_.Delay(ms);
    }
    bool Given() const { return given_; }

private:
    ui::Clock& program_;
    std::function<void()> giveInput_;
    bool given_ = false;
};

// 登录 given as a click or as Enter, or one of the window's other two buttons.
enum class Input { kClick, kEnter, kRegister, kFindPassword };

enum class Moment {
    kApart,            // the second one the given milliseconds after the first, whatever runs then
    kWhileSignIsOut,   // while the sign request waits at the server
    kDuringThePause,   // as the pause before the notice begins
    kDuringTheNotice,  // at the login window while the notice is open
};

struct SecondLogin {
    const char* name;
    Input input;
    Moment moment;
    int apartMs = 0;
};

void PrintTo(const SecondLogin& c, std::ostream* out) {
    *out << c.name;
}

class OneLoginTest : public test::FreshClient, public ::testing::WithParamInterface<SecondLogin> {
protected:
    void SetUp() override {
        test::FreshClient::SetUp();
        login_ = new LoginWindow([this](QWidget* loginWindow) {
            mainWindow_ = std::make_unique<MainWindow>(loginWindow);
            InstallWorkflows(*mainWindow_);
            mainWindow_->show();
        });
        test::RunStartupToTheEnd(*login_);
        login_->show();
        login_->activateWindow();
        login_->UserNameBox()->setText(QStringLiteral("demo01"));
        login_->PasswordBox()->setText(QStringLiteral("demo123456"));
        login_->PasswordBox()->setFocus();
        simulator_->ClearRequests();
    }
    void TearDown() override {
        mainWindow_.reset();
        delete login_;
    }

    void Give(Input input) {
        switch (input) {
            case Input::kClick:
                test::QueueClick(Control<QPushButton>(login_, "按钮1"));
                break;
            case Input::kEnter:
                test::QueueKey(login_, Qt::Key_Return);
                break;
            case Input::kRegister:
                test::QueueClick(Control<QPushButton>(login_, "按钮_注册账户"));
                break;
            case Input::kFindPassword:
                test::QueueClick(Control<QPushButton>(login_, "按钮_找回密码"));
                break;
        }
    }

    // Closes every notice that opens, counting them, and every registration window.
    std::unique_ptr<QTimer> CloseNotices(std::function<void()> whileOpen = {}) {
        auto timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, whileOpen = std::move(whileOpen)] {
            if (auto* registration = qobject_cast<RegisterWindow*>(QApplication::activeModalWidget())) {
                ++registrations_;
                registration->reject();
                return;
            }
            auto* notice = qobject_cast<NoticeWindow*>(QApplication::activeModalWidget());
            if (!notice) return;
            ++notices_;
            if (whileOpen) {
                whileOpen();
                test::TakeQueuedInput();
            }
            notice->close();
        });
        timer->start(5);
        return timer;
    }

    // Serves events until the main window is there and has destroyed the login window, and
    // then for as long again as the pause before the notice, in which a second login would
    // show itself; false when that does not happen within the bound.
    bool WaitForTheMainWindow() {
        if (!test::WaitUntil([this] { return mainWindow_ && !login_; },
                             [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }))
            return false;
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return true;
    }

    QPointer<LoginWindow> login_;
    std::unique_ptr<MainWindow> mainWindow_;
    int notices_ = 0;
    int registrations_ = 0;
};

TEST_P(OneLoginTest, SecondLoginStartsNothing) {
    const SecondLogin& c = GetParam();
    std::unique_ptr<QTimer> held;
    std::unique_ptr<InputAtFirstPause> clock;
    std::unique_ptr<QTimer> notices;
    switch (c.moment) {
        case Moment::kApart:
            notices = CloseNotices();
            QTimer::singleShot(c.apartMs, [this, &c] { Give(c.input); });
            break;
        case Moment::kWhileSignIsOut:
            notices = CloseNotices();
            held = test::InputWhileHeld(*simulator_, "sign", [this, &c] { Give(c.input); });
            break;
        case Moment::kDuringThePause:
            notices = CloseNotices();
            clock = std::make_unique<InputAtFirstPause>([this, &c] { Give(c.input); });
            break;
        case Moment::kDuringTheNotice:
            notices = CloseNotices([this, &c] { Give(c.input); });
            break;
    }
    Give(c.input == Input::kEnter ? Input::kEnter : Input::kClick);

    ASSERT_TRUE(WaitForTheMainWindow());
    if (clock) {
        EXPECT_TRUE(clock->Given());
    }
    EXPECT_EQ(simulator_->Requests("sign").size(), 1u);
    EXPECT_EQ(notices_, 1);
    EXPECT_TRUE(mainWindow_->isVisible());
    // Nor does either side button start anything inside the login.
    EXPECT_EQ(registrations_, 0);
    EXPECT_TRUE(ui::MessageBox::Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneLoginTest,
    ::testing::Values(SecondLogin{"DoubleClick", Input::kClick, Moment::kApart, 120},
                      SecondLogin{"DoubleEnter", Input::kEnter, Moment::kApart, 150},
                      SecondLogin{"ClickWhileSignIsOut", Input::kClick, Moment::kWhileSignIsOut},
                      SecondLogin{"EnterWhileSignIsOut", Input::kEnter, Moment::kWhileSignIsOut},
                      SecondLogin{"ClickDuringThePause", Input::kClick, Moment::kDuringThePause},
                      SecondLogin{"EnterDuringThePause", Input::kEnter, Moment::kDuringThePause},
                      SecondLogin{"ClickDuringTheNotice", Input::kClick, Moment::kDuringTheNotice},
                      SecondLogin{"EnterDuringTheNotice", Input::kEnter, Moment::kDuringTheNotice},
                      SecondLogin{"RegisterDuringThePause", Input::kRegister, Moment::kDuringThePause},
                      SecondLogin{"FindPasswordDuringThePause", Input::kFindPassword,
                                  Moment::kDuringThePause}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
