#include "app/StartupRequests.h"

#include "net/HttpRequest.h"
#include "service/Call.h"
#include "update/VersionCheck.h"

namespace lz {
namespace {

// How often a transfer under way looks whether it is to be broken off: the longest a
// closing window waits for this thread.
constexpr int kStopCheckMs = 20;
// Each of the four time-outs of both requests, as for every service request.
constexpr int kTimeoutMs = 15000;

}  // namespace

StartupRequests::StartupRequests(Plan plan, QObject* parent) : QObject(parent), plan_(std::move(plan)) {}

StartupRequests::~StartupRequests() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void StartupRequests::Start() {
    thread_ = std::thread([this] { Run(); });
}

void StartupRequests::Run() {
    // Created on this thread, used for both requests: a request object never changes threads.
    HttpRequest request;
    if (plan_.versionFileUrl) {
        const auto versionFile = Fetch(request, *plan_.versionFileUrl);
        if (!versionFile) return;
        const auto newVersion = AnnouncedNewVersion(*versionFile, plan_.clientVersion);
        Q_EMIT VersionChecked(newVersion ? QString::fromStdString(*newVersion) : QString());
        // The update takes over; the rest of the start-up is skipped.
        if (newVersion) return;
    }
    if (const auto reply = Fetch(request, plan_.signUrl)) Q_EMIT SignReplied(QString::fromStdString(*reply));
}

std::optional<std::string> StartupRequests::Fetch(HttpRequest& request, const std::string& url) {
    // The transfer runs in the background so that this thread can break it off on demand.
    TrustServerCertificates(request);
    request.SetTimeouts(kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs);
    request.Open("GET", url, true);
    request.Send();
    // A response, or a transfer that failed on its own (LastError set), ends the wait.
    while (!request.WaitForResponse(kStopCheckMs) && request.LastError() == 0) {
        if (stopping_) {
            request.Abort();
            return std::nullopt;
        }
    }
    if (request.ResponseBodySize() > kMaxServiceReplyBytes) return std::string();
    return request.ResponseBodyText();
}

}  // namespace lz
