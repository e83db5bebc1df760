#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>

#include "UpdateTestSupport.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"
#include "support/ManualClock.h"
#include "support/WaitUntil.h"
#include "ui/MessageBox.h"
#include "update/Installer.h"
#include "update/Platform.h"
#include "update/UpdateWindow.h"

namespace lz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExeName = "lanzetong-app";

class UpdateWindowTest : public testing::Test {
protected:
    void SetUp() override {
        test::WriteBytes(root_.Path() / kExeName, "old program");
        ui::MessageBox::ClearShown();
        // Only counts the call and leaves the window open, so a test can still read its final
        // label.
        SetEndProcessHandlerForTests([this] { ++ends_; });
    }

    void TearDown() override {
        // The handler captures this fixture, and tests that hang the download leave its release to
        // this place.
        SetEndProcessHandlerForTests(nullptr);
        simulator_.SetHang("dezoz.zip", false);
    }

    UpdatePlan Plan() const {
        return {{root_.Path(), kExeName},
                sim::LoopbackAddress(simulator_.Port(sim::Role::Update)),
                "1.0",
                signer_.PublicKeyLine(),
                {},
                "2.0"};
    }

    // What the version check leaves before it opens the window.
    void MoveProgramAside() { ASSERT_TRUE(KeepPreviousProgram(Plan().files)); }

    bool WaitUntilEnded() {
        return test::WaitUntil([this] { return ends_ > 0; });
    }

    test::ManualClock clock_;
    sim::Simulator simulator_;
    test::TempDir root_;
    test::MinisignSigner signer_;
    int ends_ = 0;
};

TEST_F(UpdateWindowTest, Design) {
    // Keeps the download from finishing, so the window is seen in its initial state.
    simulator_.SetHang("dezoz.zip", true);
    int loginWindowsClosed = 0;
    UpdateWindow window(Plan(), [&] { ++loginWindowsClosed; });

    // Already 1 after construction: the callback does not wait for the window to be shown or for
    // an event loop.
    EXPECT_EQ(loginWindowsClosed, 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("用户端更新"));
    EXPECT_EQ(window.size(), QSize(401, 89));
    auto* label = window.findChild<QLabel*>(QStringLiteral("透明标签3"));
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("进度条1"));
    auto* timer = window.findChild<QTimer*>(QStringLiteral("时钟1"));
    ASSERT_TRUE(label && bar && timer);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
}

TEST_F(UpdateWindowTest, TickWhileTheSizeIsUnknown) {
    simulator_.SetHang("dezoz.zip", true);
    UpdateWindow window(Plan(), {});
    window.show();
    // The request has arrived but no answer follows, so the window cannot know the package size.
    ASSERT_TRUE(simulator_.WaitForRequest("dezoz.zip", 1, std::chrono::seconds(30)));

    QSignalSpy ticks(window.findChild<QTimer*>(QStringLiteral("时钟1")), &QTimer::timeout);
    // Waiting runs the event loop, which also lets the window handle the tick. Without a size the
    // tick simply moves the bar one step, from 0 to 1 of 10.
    ASSERT_TRUE(ticks.wait(10000));

    EXPECT_EQ(window.findChild<QProgressBar*>(QStringLiteral("进度条1"))->value(), 1);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("透明标签3"))->text(),
              QStringLiteral("更新包正在下载中...请稍后..."));
}

TEST_F(UpdateWindowTest, ClosingTheWindowDuringTheDownloadEndsNothingAndKeepsNoPackage) {
    simulator_.PublishUpdate("版本号:2.0", "package");
    simulator_.SetHang("dezoz.zip", true);
    MoveProgramAside();
    {
        // Leaving the block destroys the window in the middle of the download, and the directory
        // is examined only after that.
        UpdateWindow window(Plan(), {});
        ASSERT_TRUE(simulator_.WaitForRequest("dezoz.zip", 1, std::chrono::seconds(30)));
    }
    EXPECT_EQ(ends_, 0);
    // No package and no partial download; the program file keeps its second name, which
    // is for the version check to undo.
    EXPECT_EQ(test::Contents(root_.Path()), (test::DirectoryContents{{"lanzetong-app", "old program"},
                                                                     {"lanzetong-app.gx", "old program"}}));
}

TEST_F(UpdateWindowTest, PackageLeftByAnEarlierAttemptIsInstalledWithoutDownloading) {
    MoveProgramAside();
    const std::string program = "left-over program";
    const std::string signature = signer_.Sign(program, SignedFileComment(kExeName, "2.0"));
    test::WriteBytes(
        root_.Path() / "dezoz.zip",
        test::ZipArchive({{kExeName, program}, {std::string(kExeName) + ".minisig", signature}}));

    UpdateWindow window(Plan(), {});
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("透明标签3"))->text(),
              QStringLiteral("文件正在解压中，请稍后..."));
    ASSERT_TRUE(WaitUntilEnded());

    EXPECT_TRUE(simulator_.Requests("dezoz.zip").empty());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("透明标签3"))->text(), QStringLiteral("更新完成"));
    // Installed without its signature; the left-over program is no real program, so it could
    // not be started.
    EXPECT_EQ(test::Contents(root_.Path()), (test::DirectoryContents{{kExeName, program}}));
    ASSERT_EQ(ui::MessageBox::Shown().size(), 1u);
    EXPECT_EQ(ui::MessageBox::Shown()[0].text, "已更新完毕从新打开本程序");
}

}  // namespace
}  // namespace lz
