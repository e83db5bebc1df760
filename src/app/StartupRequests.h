#pragma once

#include <QObject>
#include <optional>
#include <stop_token>
#include <string>

#include "ui/AsyncTask.h"

namespace lz {

class HttpRequest;

// The start-up steps that need the network, on a thread of their own with a request
// object of their own, so that the login window is on screen while they run: first the
// version check (when the program updates itself), then, unless a new version is
// announced, the early sign request. Their results arrive on the window thread as
// signals, in that order.
//
// The thread writes to nothing but its own request object and these signals; destroying
// this object breaks off a transfer still under way and waits only for that, so a hung
// server keeps neither the window nor the process.
class StartupRequests : public QObject {
    Q_OBJECT
public:
    struct Plan {
        // Empty: no version check, the sign request goes out at once.
        std::optional<std::string> versionFileUrl;
        std::string clientVersion;
        std::string signUrl;
    };

    explicit StartupRequests(Plan plan, QObject* parent = nullptr);
    ~StartupRequests() override;

    // Starts the thread; connect to the signals before.
    void Start();

Q_SIGNALS:
    // The newer version the version file announces; empty when it announces none.
    void VersionChecked(QString newVersion);
    // The reply text of the early sign request (empty when the server did not answer).
    void SignReplied(QString reply);

private:
    void Run(const std::stop_token& stop, const ui::BackgroundTask::Back& back);
    // The reply text, or nothing when the transfer was broken off.
    std::optional<std::string> Fetch(HttpRequest& request, const std::string& url,
                                     const std::stop_token& stop);

    const Plan plan_;
    ui::BackgroundTask task_;  // last: it ends before the plan it reads goes
};

}  // namespace lz
