#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

#include "async/Task.h"

namespace lz {

// A download from a URL into a file, on a thread of its own. The file appears under its
// name only once it is complete; until then the bytes go to "<target>.part", which a
// failed or cancelled transfer deletes, so a broken download is never taken for a
// package.
class DownloadTask {
public:
    // Event kinds of the callback.
    static constexpr int kTotalSize = 3;  // value: the size the server announced, in bytes
    static constexpr int kComplete = 4;   // value: the bytes received
    static constexpr int kFailed = 5;     // the transfer broke off (not on Cancel); value: 0
    // Called where runCallback runs it: by default at once, on the download thread.
    using Callback = std::function<void(int kind, double value)>;

    // Bigger downloads are broken off: no package of ours comes near this.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << 30;

    // Starts at once. No callback runs once the task is destroyed, not even one that
    // runCallback has queued.
    DownloadTask(std::string url, std::filesystem::path target, Callback callback,
                 async::CallbackRunner runCallback = async::RunOnTaskThread);
    // Breaks off a transfer still running and waits for its thread.
    ~DownloadTask() = default;
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    // Any time, from any thread.
    std::uint64_t BytesReceived() const { return received_.load(); }
    // Breaks off the transfer; no completion is reported afterwards.
    void Cancel() { task_.RequestStop(); }
    // Blocks until the transfer has ended, one way or the other.
    void WaitUntilDone() { task_.Join(); }

private:
    void Run(const std::stop_token& stop, const async::Task::Back& back);
    // report hands an event to the callback's runner.
    bool Transfer(const std::filesystem::path& partFile, const std::stop_token& stop, const Callback& report);

    const std::string url_;
    const std::filesystem::path target_;
    const Callback callback_;
    std::atomic<std::uint64_t> received_{0};
    async::Task task_;  // last: it ends before the members above go
};

}  // namespace lz
