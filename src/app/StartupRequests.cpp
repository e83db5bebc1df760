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
    task_.Stop();
}

void StartupRequests::Start() {
    task_.RunThenCallback(
        this, [this](std::stop_token stop, const ui::BackgroundTask::Back& back) { Run(stop, back); });
}

void StartupRequests::Run(const std::stop_token& stop, const ui::BackgroundTask::Back& back) {
    // Created on this thread, used for both requests: a request object never changes threads.
    HttpRequest request;
    if (plan_.versionFileUrl) {
        const auto versionFile = Fetch(request, *plan_.versionFileUrl, stop);
        if (!versionFile) return;
        const auto newVersion = AnnouncedNewVersion(*versionFile, plan_.clientVersion);
        back([this, found = newVersion ? QString::fromStdString(*newVersion) : QString()] {
            Q_EMIT VersionChecked(found);
        });
        // The update takes over; the rest of the start-up is skipped.
        if (newVersion) return;
    }
    if (const auto reply = Fetch(request, plan_.signUrl, stop))
        back([this, text = QString::fromStdString(*reply)] { Q_EMIT SignReplied(text); });
}

std::optional<std::string> StartupRequests::Fetch(HttpRequest& request, const std::string& url,
                                                  const std::stop_token& stop) {
    // The transfer runs in the background so that this thread can break it off on demand.
    TrustServerCertificates(request);
    request.SetTimeouts(kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs);
    request.Open("GET", url, true);
    request.Send();
    // A response, or a transfer that failed on its own (LastError set), ends the wait.
    while (!request.WaitForResponse(kStopCheckMs) && request.LastError() == 0) {
        if (stop.stop_requested()) {
            request.Abort();
            return std::nullopt;
        }
    }
    if (request.ResponseBodySize() > kMaxServiceReplyBytes) return std::string();
    return request.ResponseBodyText();
}

}  // namespace lz
