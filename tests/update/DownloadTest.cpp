/*
 * Downloads an update package from a local simulator and checks which events are reported, in what
 * order, and which files remain. Each test starts a DownloadTask whose callback appends to a
 * shared list, then waits for the task or destroys it before reading that list. A finished
 * download leaves just the target; a failed or cancelled one leaves the directory empty.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "UpdateTestSupport.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"
#include "update/Download.h"
#include "update/VersionCheck.h"

namespace lz {
namespace {

using sim::Role;

// The third member is sampled inside the callback, so it tells whether the target was already in
// place at the moment of the report.
struct Event {
    int kind;
    double value;
    bool targetExisted;
    bool operator==(const Event&) const = default;
};

class DownloadTest : public testing::Test {
protected:
    std::string PackageAddress() const {
        return PackageUrl(sim::LoopbackAddress(simulator_.Port(Role::Update)));
    }

    // The callback can run on the task's own thread, so the list is guarded by the mutex, and
    // Events() hands out a copy taken under the same lock.
    std::unique_ptr<DownloadTask> Start(const std::string& url) {
        return std::make_unique<DownloadTask>(url, target_, [this](int kind, double value) {
            std::lock_guard lock(mutex_);
            events_.push_back({kind, value, std::filesystem::exists(target_)});
        });
    }

    std::vector<Event> Events() {
        std::lock_guard lock(mutex_);
        return events_;
    }

    // Nothing but what was there before: no target, no partial file.
    std::vector<std::string> FilesInDirectory() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    sim::Simulator simulator_;
    test::TempDir dir_;
    // Built from dir_, which therefore has to be declared before it.
    const std::filesystem::path target_ = dir_.Path() / "dezoz.zip";
    std::mutex mutex_;
    std::vector<Event> events_;
};

TEST_F(DownloadTest, ReportsTheSizeThenTheCompleteFile) {
    std::string package(300 * 1024, '\0');
    // The pattern repeats every 251 bytes, which no power-of-two block size is a multiple of, so a
    // lost, repeated or swapped block would change the content.
    for (size_t i = 0; i < package.size(); ++i) package[i] = static_cast<char>(i * 7 % 251);
    simulator_.PublishUpdate("版本号:2.0", package);

    auto task = Start(PackageAddress());
    task->WaitUntilDone();

    const double size = static_cast<double>(package.size());
    // The size, 307200, is reported while the target is still absent; completion is reported only
    // once the file is there.
    EXPECT_EQ(Events(), (std::vector<Event>{{DownloadTask::kTotalSize, size, false},
                                            {DownloadTask::kComplete, size, true}}));
    EXPECT_EQ(task->BytesReceived(), package.size());
    EXPECT_EQ(test::ReadBytes(target_), package);
    EXPECT_EQ(FilesInDirectory(), std::vector<std::string>{"dezoz.zip"});
}

TEST_F(DownloadTest, ErrorStatusIsNoPackage) {
    // Nothing published: the server answers 404 with a body of its own.
    auto task = Start(PackageAddress());
    task->WaitUntilDone();
    // A single failure event: the size of the error page is not reported as that of a package.
    EXPECT_EQ(Events(), (std::vector<Event>{{DownloadTask::kFailed, 0, false}}));
    EXPECT_TRUE(FilesInDirectory().empty());
}

TEST_F(DownloadTest, UnreachableServerReportsTheFailure) {
    // Asked for before Stop, so that the address names a port that has just gone out of service.
    const int port = simulator_.Port(Role::Update);
    simulator_.Stop();
    auto task = Start(PackageUrl(sim::LoopbackAddress(port)));
    task->WaitUntilDone();
    EXPECT_EQ(Events(), (std::vector<Event>{{DownloadTask::kFailed, 0, false}}));
    EXPECT_EQ(task->BytesReceived(), 0u);
    EXPECT_TRUE(FilesInDirectory().empty());
}

TEST_F(DownloadTest, CancelledDownloadLeavesNoFile) {
    simulator_.PublishUpdate("版本号:2.0", "package bytes");
    // The held reply keeps the download from finishing by itself before the task is destroyed.
    simulator_.SetHang("dezoz.zip", true);
    {
        auto task = Start(PackageAddress());
        // Without this wait the task could be destroyed before its request was sent, and no
        // running transfer would be broken off.
        ASSERT_TRUE(simulator_.WaitForRequest("dezoz.zip", 1, std::chrono::seconds(30)));
        // Destroying the task breaks the transfer off and waits for its thread.
    }
    simulator_.SetHang("dezoz.zip", false);
    // Cancelling reports nothing, neither completion nor failure.
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(FilesInDirectory().empty());
}

}  // namespace
}  // namespace lz
