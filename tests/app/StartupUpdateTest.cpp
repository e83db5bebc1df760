// The real client program, copied into a program directory of the test's own, started as
// a user starts it while the update server announces a newer version. Whatever becomes of
// the update, the program directory afterwards holds the program file, and it starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FreshClient.h"
#include "UpdateTestSupport.h"
#include "update/Installer.h"

namespace lz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExeName = "lanzetong";
constexpr const char* kUpdateFailed = "message:自动更新失败，请前往官网重新下载";
constexpr int kRunMs = 120000;

// What lies in a directory, by name (the program file is too big to print).
std::vector<std::string> Names(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class StartupUpdateTest : public test::FreshClient {
protected:
    void SetUp() override {
        FreshClient::SetUp();
        fs::create_directory(programDir_);
        fs::copy_file(LANZETONG_CLIENT_PROBE, Program());
        fs::permissions(Program(), fs::perms(0755));
        programBytes_ = test::ReadBytes(Program());
    }

    void TearDown() override {
        simulator_->SetHang("dezoz.zip", false);
        simulator_->SetHang("dezoz.txt", false);
        simulator_->SetHang("sign", false);
    }

    fs::path Program() const { return programDir_ / kExeName; }
    fs::path Log() const { return fs::path(dir_.path().toStdString()) / "probe.log"; }

    std::unique_ptr<QProcess> Start(bool closeUpdateWindow = false, bool logInAtOnce = false,
                                    bool sideButtons = false) {
        fs::remove(Log());
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANZETONG_PROBE_LOG"), QString::fromStdString(Log().string()));
        if (closeUpdateWindow) environment.insert(QStringLiteral("LANZETONG_PROBE_CLOSE_UPDATE"), "1");
        if (logInAtOnce) environment.insert(QStringLiteral("LANZETONG_PROBE_LOGIN"), "1");
        if (sideButtons) environment.insert(QStringLiteral("LANZETONG_PROBE_SIDE_BUTTONS"), "1");
        // On the path where start-up goes through, the login window is left to the end of
        // the process, as the program does.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setWorkingDirectory(QString::fromStdString(programDir_.string()));
        process->start(QString::fromStdString(Program().string()), {});
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    // Runs the program to its end; the exit code, -1 when it crashed or never ended.
    int RunToEnd(bool closeUpdateWindow = false) { return WaitForEnd(*Start(closeUpdateWindow)); }

    static int WaitForEnd(QProcess& process) {
        if (!process.waitForFinished(kRunMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        std::ifstream in(Log());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The program file is the one the user had, it starts, and that start clears away
    // every left-over of the update.
    void ExpectProgramThatStarts() {
        ASSERT_TRUE(fs::exists(Program()));
        EXPECT_TRUE(test::ReadBytes(Program()) == programBytes_) << "the program file changed";
        EXPECT_EQ(fs::status(Program()).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

        simulator_->SetHang("dezoz.zip", false);
        simulator_->PublishUpdate("版本号:1.0", "");
        EXPECT_EQ(RunToEnd(), 0);
        EXPECT_EQ(Logged(), std::vector<std::string>{"login"});
        EXPECT_EQ(Names(programDir_), std::vector<std::string>{kExeName});
    }

    const fs::path programDir_ = fs::path(dir_.path().toStdString()) / "app";
    std::string programBytes_;
};

TEST_F(StartupUpdateTest, NoPackagePublished) {
    simulator_->PublishUpdate("版本号:9.9", "");
    simulator_->ScriptRawReply("dezoz.zip", "<html>not found</html>", 404, -1);
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{kUpdateFailed});
    simulator_->ClearScript("dezoz.zip");
    ExpectProgramThatStarts();
}

TEST_F(StartupUpdateTest, PackageRefusedByItsSignature) {
    const test::MinisignSigner stranger;
    const std::string program = "#!/bin/sh\nexit 0\n";
    simulator_->PublishUpdate(
        "版本号:9.9", test::ZipArchive({{kExeName, program},
                                        {std::string(kExeName) + ".minisig", stranger.Sign(program)}}));
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{kUpdateFailed});
    ExpectProgramThatStarts();
}

TEST_F(StartupUpdateTest, UpdateWindowClosedDuringTheDownload) {
    simulator_->PublishUpdate("版本号:9.9", "package");
    simulator_->SetHang("dezoz.zip", true);
    // Exit code 0: the login window was destroyed exactly once on the way out.
    EXPECT_EQ(RunToEnd(true), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{"closed"});
    ExpectProgramThatStarts();
}

TEST_F(StartupUpdateTest, KilledDuringTheDownloadAndStartedAgain) {
    simulator_->PublishUpdate("版本号:9.9", "package");
    simulator_->SetHang("dezoz.zip", true);
    auto process = Start();
    ASSERT_TRUE(test::WaitForFile(programDir_ / "dezoz.zip.part"));
    process->kill();
    ASSERT_TRUE(process->waitForFinished(kRunMs));
    EXPECT_TRUE(fs::exists(programDir_ / (std::string(kExeName) + ".gx")));
    ExpectProgramThatStarts();
}

TEST_F(StartupUpdateTest, LoginStartedBeforeTheVersionCheckGivesWayToTheUpdate) {
    simulator_->PublishUpdate("版本号:9.9", "");
    simulator_->ScriptRawReply("dezoz.zip", "<html>not found</html>", 404, -1);
    simulator_->SetHang("dezoz.txt", true);
    auto process = Start(false, true);
    // The login window is on screen and its login under way while the version file is held.
    ASSERT_TRUE(test::WaitForFile(Log()));
    simulator_->SetHang("dezoz.txt", false);
    EXPECT_EQ(WaitForEnd(*process), 0);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"clicked", kUpdateFailed}));
    // Neither the early sign request nor the login's went out.
    EXPECT_TRUE(simulator_->Requests("sign").empty());
    simulator_->ClearScript("dezoz.zip");
    ExpectProgramThatStarts();
}

TEST_F(StartupUpdateTest, SideButtonsStartNothingOnceTheUpdateHasBegun) {
    simulator_->PublishUpdate("版本号:9.9", "");
    simulator_->ScriptRawReply("dezoz.zip", "<html>not found</html>", 404, -1);
    // Clicked during the pause before the update window, while the login window is shown.
    EXPECT_EQ(WaitForEnd(*Start(false, false, true)), 0);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"side buttons", kUpdateFailed}));
    EXPECT_TRUE(simulator_->Requests("ZC").empty());
    simulator_->ClearScript("dezoz.zip");
    ExpectProgramThatStarts();
}

TEST_F(StartupUpdateTest, EndsWhileTheEarlySignRequestHangs) {
    simulator_->PublishUpdate("版本号:1.0", "");
    simulator_->SetHang("sign", true);
    // The login window quits the program as soon as start-up goes on, with the early sign
    // request still out: the process ends, cleanly, without its answer.
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{"login"});
}

// The real client trusting a publisher key of the build's own, against releases that
// publisher signed with minisign: the version file's version goes all the way to the install.
class SignedStartupUpdateTest : public StartupUpdateTest {
protected:
    void SetUp() override {
        StartupUpdateTest::SetUp();
        fs::remove(Program());
        fs::copy_file(LANZETONG_SIGNED_CLIENT_PROBE, Program());
        fs::permissions(Program(), fs::perms(0755));
        programBytes_ = test::ReadBytes(Program());
        ::setenv("LANZETONG_TEST_MARKER", Marker().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("LANZETONG_TEST_MARKER");
        StartupUpdateTest::TearDown();
    }

    fs::path Marker() const { return fs::path(dir_.path().toStdString()) / "marker"; }

    // The program that stands in for the new version, with a data file, signed for version.
    std::string Release(const std::string& version) const {
        const std::string program = test::ReadBytes(LANZETONG_TEST_MARKER_PROGRAM);
        return test::ZipArchive(
            {{kExeName, program},
             {std::string(kExeName) + ".minisig",
              publisher_.Sign(program, SignedFileComment(kExeName, version))},
             {"data.txt", "data " + version},
             {"data.txt.minisig",
              publisher_.Sign("data " + version, SignedFileComment("data.txt", version))}});
    }

    const test::MinisignTool publisher_{LANZETONG_PROBE_PUBLISHER_KEYS};
};

TEST_F(SignedStartupUpdateTest, NewerReleaseIsInstalledAndStarted) {
    simulator_->PublishUpdate("版本号:1.10", Release("1.10"));
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{});
    ASSERT_TRUE(test::WaitForFile(Marker())) << "the new program was not started";
    EXPECT_EQ(test::ReadBytes(Marker()), Program().string());
    EXPECT_EQ(test::ReadBytes(Program()), test::ReadBytes(LANZETONG_TEST_MARKER_PROGRAM));
    EXPECT_EQ(test::ReadBytes(programDir_ / "data.txt"), "data 1.10");
}

TEST_F(SignedStartupUpdateTest, OlderReleaseStartsNoUpdate) {
    simulator_->PublishUpdate("版本号:0.9", Release("0.9"));
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{"login"});
    EXPECT_TRUE(simulator_->Requests("dezoz.zip").empty());
    EXPECT_EQ(Names(programDir_), std::vector<std::string>{kExeName});
    EXPECT_TRUE(test::ReadBytes(Program()) == programBytes_) << "the program file changed";
}

TEST_F(SignedStartupUpdateTest, OlderReleaseUnderANewerNumberIsRefused) {
    simulator_->PublishUpdate("版本号:1.10", Release("0.9"));
    EXPECT_EQ(RunToEnd(), 0);
    EXPECT_EQ(Logged(), std::vector<std::string>{kUpdateFailed});
    EXPECT_FALSE(fs::exists(Marker()));
    ExpectProgramThatStarts();
}

}  // namespace
}  // namespace lz
