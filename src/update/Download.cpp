#include "update/Download.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "net/TlsPolicy.h"
#include "service/ServerConfig.h"
#include "update/Platform.h"

namespace lz {
namespace {

constexpr long kConnectTimeoutMs = 15000;
// A transfer that moves less than one byte per second for this long has stalled.
constexpr long kStallSeconds = 120;

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct TransferState {
    std::FILE* out;
    std::atomic<std::uint64_t>* received;
    const std::stop_token& stop;
    const DownloadTask::Callback& report;
    bool totalReported = false;
};

}  // namespace

DownloadTask::DownloadTask(std::string url, std::filesystem::path target, Callback callback,
                           async::CallbackRunner runCallback)
    : url_(std::move(url)), target_(std::move(target)), callback_(std::move(callback)) {
    task_.RunThenCallback(std::move(runCallback),
                          [this](std::stop_token stop, const async::Task::Back& back) { Run(stop, back); });
}

void DownloadTask::Run(const std::stop_token& stop, const async::Task::Back& back) {
    const Callback report = [this, &back](int kind, double value) {
        back([this, kind, value] { callback_(kind, value); });
    };
    const std::filesystem::path partFile = target_.string() + ".part";
    if (Transfer(partFile, stop, report) && !stop.stop_requested() && RenameFile(partFile, target_)) {
        report(kComplete, static_cast<double>(received_.load()));
        return;
    }
    DeleteFile(partFile);
    if (!stop.stop_requested()) report(kFailed, 0);
}

bool DownloadTask::Transfer(const std::filesystem::path& partFile, const std::stop_token& stop,
                            const Callback& report) {
    std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(partFile.c_str(), "wb"));
    if (!curl || !out) return false;

    TransferState state{out.get(), &received_, stop, report};
    auto write = +[](char* data, size_t size, size_t count, void* user) -> size_t {
        auto* state = static_cast<TransferState*>(user);
        const size_t bytes = size * count;
        if (state->stop.stop_requested() || state->received->load() + bytes > kMaxBytes) return 0;
        const size_t written = std::fwrite(data, 1, bytes, state->out);
        state->received->fetch_add(written);
        return written;
    };
    auto progress = +[](void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) -> int {
        auto* state = static_cast<TransferState*>(user);
        if (state->stop.stop_requested()) return 1;
        if (total > 0 && !state->totalReported) {
            state->totalReported = true;
            state->report(kTotalSize, static_cast<double>(total));
        }
        return 0;
    };

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // The same trust as the version file: the update server is checked like the platform.
    TlsPolicy(handle).Apply(handle, url_, ServerConfig::Instance().caFile);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // An error page is not a package.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(handle);
    const bool flushed = std::fflush(out.get()) == 0;
    out.reset();
    return result == CURLE_OK && flushed;
}

}  // namespace lz
