#pragma once

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "async/StoppableThread.h"
#include "net/HttpRequest.h"
#include "net/ResponseHeaders.h"
#include "net/TlsPolicy.h"

namespace lz {

struct TransferCredentials {
    std::string user;
    std::string password;
};

// Per-transfer state that the curl callbacks work on.
struct TransferProgress;

// What a finished transfer left behind; all empty (status 0) after a failure.
struct TransferResponse {
    int status = 0;
    std::string statusText;
    std::string headers;  // "Name: value\r\n" lines of the final response
    std::string body;
};

// The transfer object behind HttpRequest: one libcurl easy handle with the settings
// and the request headers of the current request. Settings are only handed to curl
// when a transfer starts, so a background transfer never sees them change under it.
class CurlTransfer {
public:
    using Timeouts = HttpRequest::Timeouts;

    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    void SetTimeouts(const Timeouts& timeouts) { timeouts_ = timeouts; }
    const Timeouts& CurrentTimeouts() const { return timeouts_; }

    // Starts a new request: a pending background transfer is cancelled and the
    // request headers of the previous request are dropped.
    void Open(std::string_view method, std::string wireUrl);
    // Replaces a header of the same name (letter case ignored); an empty value removes it.
    void SetRequestHeader(std::string_view name, std::string_view value);
    void Send(std::optional<std::string> body, bool async);
    // Ends the request as a failed transfer with this curl error, without sending it.
    void FailUnsent(int code);
    bool WaitForResponse(int timeoutMs);
    // Cancels a background transfer and waits for its thread to end.
    void Abort();

    // The response of the last transfer; empty while a background transfer runs.
    const TransferResponse& Response() const;
    int LastError() const;

    // An empty server means a direct connection; until this is called the
    // environment's proxy settings (http_proxy, no_proxy, ...) apply.
    void UseProxy(std::string_view server) { proxy_ = std::string(server); }
    // An empty user with an empty password means no credentials.
    void SetServerCredentials(std::string_view user, std::string_view password);
    void SetProxyCredentials(std::string_view user, std::string_view password);
    // The server credentials stay out of this request (Open lets them in again).
    void WithholdServerCredentials() { serverCredentialsWithheld_ = true; }
    void SetClientCertificate(std::string_view file) { clientCertificate_ = std::string(file); }
    // The CA certificates (a PEM file) that alone are trusted; empty for the system's store.
    void SetCaFile(std::string_view file) { caFile_ = std::string(file); }
    void SetOption(int number, std::string value) { options_[number] = std::move(value); }
    std::string Option(int number) const;
    // Cookies (lines of libcurl's cookie file format) that libcurl's cookie engine matches
    // against the URL of the next request and sends with it. Only this request sees them:
    // Open forgets them, and what the response sets is not kept.
    void UseCookieEngine(std::vector<std::string> cookieLines) { engineCookies_ = std::move(cookieLines); }
    // A transfer that runs on the calling thread takes an idle connection an earlier one of
    // the same thread left open to the same server, and leaves its own open for the next.
    void KeepConnections(bool on) { keepConnections_ = on; }
    // The transfer opens a connection of its own and closes it when done, whatever
    // KeepConnections says: libcurl re-sends a request only on a connection it reused.
    void UseFreshConnections(bool on) { freshConnections_ = on; }

private:
    void Configure(std::optional<std::string> body);
    CURL* HandleWithCookieEngine();
    // stop breaks the transfer off (a background one's; a transfer on the caller's thread
    // runs to its end).
    void Perform(const std::stop_token& stop);
    int RunToCompletion(const std::stop_token& stop);
    void Finish(int code, TransferResponse response);
    long OptionValue(int number) const;

    CURL* easy_;
    CURLM* multi_;
    // The handle of the running transfer: easy_, or a copy of it with a cookie engine of
    // its own, so that easy_ itself never keeps or sends a cookie.
    CURL* active_ = nullptr;
    curl_slist* headerList_ = nullptr;

    // A fresh object waits without limit for name resolution, 60 s for the connection
    // and 30 s for each send and receive.
    Timeouts timeouts_{0, 60000, 30000, 30000};
    std::string method_ = "GET";
    std::string url_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::string body_;
    std::optional<std::string> proxy_;
    std::optional<TransferCredentials> serverCredentials_;
    bool serverCredentialsWithheld_ = false;
    std::optional<TransferCredentials> proxyCredentials_;
    std::string clientCertificate_;
    std::string caFile_;
    std::optional<TlsPolicy> tls_;
    std::map<int, std::string> options_;
    std::optional<std::vector<std::string>> engineCookies_;
    bool keepConnections_ = false;
    bool freshConnections_ = false;
    // A transfer outside the thread's pool may have left a connection open in multi_.
    bool ownIdleConnections_ = false;

    std::unique_ptr<TransferProgress> progress_;
    mutable std::mutex mutex_;
    std::condition_variable finishedChanged_;
    bool finished_ = true;
    TransferResponse response_;
    int lastError_ = 0;
    // The background transfer. Last: it ends before the members above go.
    async::StoppableThread worker_;
};

}  // namespace lz
