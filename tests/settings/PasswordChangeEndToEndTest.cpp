#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/CredentialProtector.h"
#include "app/FreshClient.h"
#include "app/LoginWindow.h"
#include "app/NoticeWindow.h"
#include "app/SettingsDatabase.h"
#include "service/ServerConfig.h"
#include "settings/ChangePasswordWindow.h"
#include "store/TableStore.h"
#include "support/LoginStartup.h"
#include "support/Modal.h"
#include "ui/Text.h"

namespace lz {
namespace {

using test::Control;

constexpr const char* kChanged = "修改成功,请重新登录。";
constexpr const char* kForgotten =
    "修改成功,请重新登录。\n记住的密码无法保存，已清除：下次登录请输入新密码。";
constexpr const char* kStale =
    "修改成功,请重新登录。\n记住的密码无法保存，也无法清除：下次登录请输入新密码，不要用自动填入的旧密码。";

// While it lives, no file of the process can grow by a byte, as on a full disk; the limit
// binds root too. The signal that would end the process is ignored, so writes fail instead.
class NoRoomForFiles {
public:
    NoRoomForFiles() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// A file or directory nobody may write while it lives: its mode loses the write bits, and,
// since modes do not stop root, it is made immutable where the file system allows that.
class Unwritable {
public:
    explicit Unwritable(std::string path) : path_(std::move(path)) {
        struct stat info {};
        ::stat(path_.c_str(), &info);
        mode_ = info.st_mode & 07777;
        directory_ = S_ISDIR(info.st_mode);
        ::chmod(path_.c_str(), mode_ & ~0222);
        immutable_ = SetImmutable(true);
    }
    ~Unwritable() {
        if (immutable_) SetImmutable(false);
        ::chmod(path_.c_str(), mode_);
    }

    // Whether a write really fails here.
    bool Holds() const {
        if (directory_) {
            const std::string probe = path_ + "/probe";
            if (::mkdir(probe.c_str(), 0700) != 0) return true;
            ::rmdir(probe.c_str());
            return false;
        }
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return true;
        ::close(fd);
        return false;
    }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::string path_;
    mode_t mode_ = 0;
    bool directory_ = false;
    bool immutable_ = false;
};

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
        // The main window opens from the event loop once the click has returned.
        QCoreApplication::processEvents();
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

    // The directory that holds the remembered credentials, with a trailing "/".
    std::string CredentialsDirectory() {
        TableStore store;
        std::string error;
        store.OpenDatabase(ServerConfig::Instance().storeRoot, "设置");
        return store.RecordPath("商户信息", "用户", error);
    }

    int mainWindowsOpened_ = 0;
};

TEST_F(PasswordChangeEndToEndTest, TheNextLoginWorksWithTheNewPasswordOnly) {
    auto login = LogInAsDemoUser();
    ASSERT_EQ(mainWindowsOpened_, 1);
    login.reset();

    EXPECT_EQ(ChangePassword("李老师", "fresh2026"), kChanged);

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
    EXPECT_EQ(ChangePassword("李老师", "fresh2026"), kForgotten);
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

    EXPECT_EQ(ChangePassword("李老师", "fresh2026"), kChanged);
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

// A store that can be read but not written: the message says what became of the remembered
// password, which is forgotten wherever the store lets it be.
enum class StoreTrouble { kFull, kDirectoryReadOnly, kReadOnly };

struct StoreCase {
    const char* name;
    StoreTrouble trouble;
    const char* message;
    bool oldPasswordStays;
};

class UnwritableStoreTest : public PasswordChangeEndToEndTest,
                            public ::testing::WithParamInterface<StoreCase> {};

TEST_P(UnwritableStoreTest, TheMessageTellsWhatBecameOfTheRememberedPassword) {
    auto login = LogInAsDemoUser();
    ASSERT_EQ(mainWindowsOpened_, 1);
    login.reset();
    const std::string directory = CredentialsDirectory();
    ASSERT_FALSE(directory.empty());

    std::string message;
    if (GetParam().trouble == StoreTrouble::kFull) {
        NoRoomForFiles full;
        message = ChangePassword("李老师", "fresh2026");
    } else {
        // The value can still be overwritten in place while only its directory is locked.
        std::optional<Unwritable> valueFile;
        if (GetParam().trouble == StoreTrouble::kReadOnly) valueFile.emplace(directory + "用户.数据");
        Unwritable record(directory);
        if (!record.Holds() || (valueFile && !valueFile->Holds())) {
            GTEST_SKIP()
                << "this file system lets this user write through both modes and the immutable attribute";
        }
        message = ChangePassword("李老师", "fresh2026");
    }
    EXPECT_EQ(message, GetParam().message);

    // What the next start offers is what the message said.
    auto next = StartLoginWindow();
    if (GetParam().oldPasswordStays) {
        EXPECT_EQ(ui::S(next->UserNameBox()->text()), "demo01");
        EXPECT_EQ(ui::S(next->PasswordBox()->text()), "demo123456");
    } else {
        EXPECT_FALSE(Settings().ReadCredentials());
        EXPECT_EQ(ui::S(next->PasswordBox()->text()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, UnwritableStoreTest,
                         ::testing::Values(StoreCase{"Full", StoreTrouble::kFull, kForgotten, false},
                                           StoreCase{"DirectoryReadOnly", StoreTrouble::kDirectoryReadOnly,
                                                     kForgotten, false},
                                           StoreCase{"ReadOnly", StoreTrouble::kReadOnly, kStale, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lz
