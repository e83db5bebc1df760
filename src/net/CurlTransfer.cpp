#include "net/CurlTransfer.h"

#include <algorithm>
#include <charconv>

#include "net/AsciiCase.h"
#include "net/ThreadConnections.h"

namespace lz {

struct TransferProgress {
    using Clock = std::chrono::steady_clock;

    explicit TransferProgress(const HttpRequest::Timeouts& limits) : timeouts(limits) {}

    void MarkActivity() { lastActivity = Clock::now(); }

    const HttpRequest::Timeouts timeouts;
    // Set by the thread that runs the transfer, before it starts.
    std::stop_token stop;
    // The send and receive clocks start once a connection is there; until then the
    // connect time-out is in charge.
    bool requestStarted = false;
    Clock::time_point lastActivity;
    curl_off_t lastDownloaded = -1;
    curl_off_t lastUploaded = -1;
    bool timedOut = false;
    bool tooLarge = false;
    // A request of the transfer went to an https URL; a later hop to http is refused.
    bool wentSecure = false;
    bool leftSecure = false;
    CURL* handle = nullptr;
    ResponseHeaderBlock header;
    std::string body;
};

namespace {

// How long the transfer loop sleeps at most between looks at its clocks.
constexpr int kPollIntervalMs = 100;

// WinHTTP-style certificate error flags (option 4).
constexpr long kCertUnknownIssuer = 0x100;
constexpr long kCertWrongUsage = 0x200;
constexpr long kCertWrongName = 0x1000;
constexpr long kCertExpired = 0x2000;

TransferProgress& ProgressOf(void* user) {
    return *static_cast<TransferProgress*>(user);
}

bool FitsLimit(const std::string& kept, size_t more) {
    return more <= HttpRequest::kMaxBodyBytes - kept.size();
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    TransferProgress& progress = ProgressOf(user);
    const size_t length = size * count;
    if (!FitsLimit(progress.body, length)) {
        progress.tooLarge = true;
        return 0;  // anything short of length makes curl stop with a write error
    }
    progress.body.append(data, length);
    progress.MarkActivity();
    return length;
}

// Called for the header lines of every response, including redirects and interim
// responses; the block keeps the final response's.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    TransferProgress& progress = ProgressOf(user);
    const size_t length = size * count;
    progress.MarkActivity();
    if (!progress.header.AddLine(std::string_view(data, length), HttpRequest::kMaxBodyBytes)) {
        progress.tooLarge = true;
        return 0;
    }
    return length;
}

int OnRequestStart(void* user, char*, char*, int, int) {
    TransferProgress& progress = ProgressOf(user);
    // Called before each request of a redirect chain, once its connection is there and
    // before anything of the request goes out: what was asked over TLS never follows a
    // redirect into the clear, wherever the chain began.
    char* url = nullptr;
    curl_easy_getinfo(progress.handle, CURLINFO_EFFECTIVE_URL, &url);
    const bool secure = url && IsHttpsUrl(url);
    if (progress.wentSecure && !secure) {
        progress.leftSecure = true;
        return CURL_PREREQFUNC_ABORT;
    }
    progress.wentSecure = progress.wentSecure || secure;
    progress.requestStarted = true;
    progress.MarkActivity();
    return CURL_PREREQFUNC_OK;
}

// Gives the send and receive time-outs their meaning: the longest pause in which
// nothing was sent (while the body goes out) or nothing was received (afterwards).
int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t uploadTotal, curl_off_t uploaded) {
    TransferProgress& progress = ProgressOf(user);
    if (progress.stop.stop_requested()) return 1;
    if (!progress.requestStarted) return 0;
    if (downloaded != progress.lastDownloaded || uploaded != progress.lastUploaded) {
        progress.lastDownloaded = downloaded;
        progress.lastUploaded = uploaded;
        progress.MarkActivity();
        return 0;
    }
    const bool sending = uploaded < uploadTotal;
    const int limitMs = sending ? progress.timeouts.sendMs : progress.timeouts.receiveMs;
    if (limitMs > 0 &&
        TransferProgress::Clock::now() - progress.lastActivity >= std::chrono::milliseconds(limitMs)) {
        progress.timedOut = true;
        return 1;
    }
    return 0;
}

long ConnectTimeoutMs(const HttpRequest::Timeouts& timeouts) {
    // curl has one clock for name resolution and connection together. The longer of
    // the two limits keeps the connect limit exact for numeric addresses (the service
    // host's default is one), and a slow resolver still gets its whole allowance.
    // 0 leaves curl's own limit in charge.
    if (timeouts.connectMs <= 0) return 0;
    return std::max(timeouts.connectMs, timeouts.resolveMs);
}

void SetText(CURL* easy, CURLoption option, const std::string* text) {
    curl_easy_setopt(easy, option, text ? text->c_str() : nullptr);
}

}  // namespace

CurlTransfer::CurlTransfer() {
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    easy_ = globalInit == CURLE_OK ? curl_easy_init() : nullptr;
    multi_ = globalInit == CURLE_OK ? curl_multi_init() : nullptr;
    options_ = {{HttpRequest::kOptionSslErrorIgnoreFlags, "0"}, {HttpRequest::kOptionEnableRedirects, "1"}};
    if (!easy_) return;
    // No SIGALRM for time-outs: the threaded resolver of Debian's libcurl needs none,
    // and signals would hit whatever thread happens to run.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    tls_.emplace(easy_);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, HttpRequest::kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // The path goes out exactly as built: no removal of "." and ".." segments.
    curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy_, CURLOPT_HTTPAUTH, CURLAUTH_ANY);
    curl_easy_setopt(easy_, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, OnRequestStart);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
}

CurlTransfer::~CurlTransfer() {
    Abort();
    if (multi_) curl_multi_cleanup(multi_);
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

void CurlTransfer::Open(std::string_view method, std::string wireUrl) {
    Abort();
    // Callers write "post" as often as "POST"; servers know the methods in capitals.
    method_ = AsciiUpper(method);
    url_ = std::move(wireUrl);
    requestHeaders_.clear();
    engineCookies_.reset();
    serverCredentialsWithheld_ = false;
    std::lock_guard lock(mutex_);
    response_ = {};
}

void CurlTransfer::SetRequestHeader(std::string_view name, std::string_view value) {
    // A line break would let a value smuggle in headers or a second request.
    auto unsafe = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    if (name.empty() || unsafe(name) || unsafe(value) || name.find(':') != std::string_view::npos) return;
    auto same = std::find_if(requestHeaders_.begin(), requestHeaders_.end(),
                             [name](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    if (value.empty()) {
        if (same != requestHeaders_.end()) requestHeaders_.erase(same);
    } else if (same != requestHeaders_.end()) {
        same->second = std::string(value);
    } else {
        requestHeaders_.emplace_back(name, value);
    }
}

namespace {

std::optional<TransferCredentials> CredentialsOf(std::string_view user, std::string_view password) {
    if (user.empty() && password.empty()) return std::nullopt;
    return TransferCredentials{std::string(user), std::string(password)};
}

}  // namespace

void CurlTransfer::SetServerCredentials(std::string_view user, std::string_view password) {
    serverCredentials_ = CredentialsOf(user, password);
}

void CurlTransfer::SetProxyCredentials(std::string_view user, std::string_view password) {
    proxyCredentials_ = CredentialsOf(user, password);
}

std::string CurlTransfer::Option(int number) const {
    auto it = options_.find(number);
    return it == options_.end() ? std::string() : it->second;
}

long CurlTransfer::OptionValue(int number) const {
    const std::string text = Option(number);
    long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void CurlTransfer::Send(std::optional<std::string> body, bool async) {
    Abort();
    {
        std::lock_guard lock(mutex_);
        response_ = {};
        lastError_ = 0;
        finished_ = false;
    }
    if (freshConnections_ && ownIdleConnections_) {
        // Idle connections that earlier transfers left with this handle go with the old
        // multi handle, so that no redirect of this transfer can take one.
        curl_multi_cleanup(multi_);
        multi_ = curl_multi_init();
        ownIdleConnections_ = false;
    }
    if (!easy_ || !multi_) {
        Finish(CURLE_FAILED_INIT, {});
        return;
    }
    Configure(std::move(body));
    active_ = engineCookies_ ? HandleWithCookieEngine() : easy_;
    if (!active_) {
        Finish(CURLE_OUT_OF_MEMORY, {});
        return;
    }
    progress_->handle = active_;
    // A background transfer runs on a thread of its own, and no two threads may use one
    // thread's connections at once. A fresh transfer stays out of the pool too: a redirect
    // it follows could otherwise still take an idle connection from there.
    const bool inThreadPool = keepConnections_ && !freshConnections_ && !async;
    if (inThreadPool) curl_easy_setopt(active_, CURLOPT_SHARE, ThisThreadConnections());
    if (!inThreadPool && !freshConnections_) ownIdleConnections_ = true;
    if (async) {
        worker_.Start([this](std::stop_token stop) { Perform(stop); });
    } else {
        Perform({});
    }
}

void CurlTransfer::FailUnsent(int code) {
    Abort();
    Finish(code, {});
}

void CurlTransfer::Configure(std::optional<std::string> body) {
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());

    // Back to a plain GET first: the handle keeps the method of its previous request.
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    std::string_view curlMethod = "GET";
    if (body || method_ == "POST") {
        body_ = std::move(body).value_or(std::string());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
        curlMethod = "POST";
    } else if (method_ == "HEAD") {
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
        curlMethod = "HEAD";
    }
    if (method_ != curlMethod) curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method_.c_str());

    curl_slist_free_all(headerList_);
    headerList_ = nullptr;
    auto has = [this](std::string_view name) {
        return std::any_of(requestHeaders_.begin(), requestHeaders_.end(),
                           [name](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    };
    for (const auto& [name, value] : requestHeaders_) {
        headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
    }
    // curl would add these on its own; the request carries only what was asked for.
    for (const char* name : {"Accept", "Content-Type", "Expect"}) {
        if (!has(name)) headerList_ = curl_slist_append(headerList_, (std::string(name) + ":").c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs(timeouts_));
    // Closing the connection afterwards keeps it from every later hop and request of this
    // handle, which would reuse it.
    curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, freshConnections_ ? 1L : 0L);
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, freshConnections_ ? 1L : 0L);

    SetText(easy_, CURLOPT_PROXY, proxy_ ? &*proxy_ : nullptr);
    // An explicit proxy has no bypass list, whatever no_proxy says.
    static const std::string noBypass;
    SetText(easy_, CURLOPT_NOPROXY, proxy_ ? &noBypass : nullptr);
    const bool withCredentials = serverCredentials_ && !serverCredentialsWithheld_;
    SetText(easy_, CURLOPT_USERNAME, withCredentials ? &serverCredentials_->user : nullptr);
    SetText(easy_, CURLOPT_PASSWORD, withCredentials ? &serverCredentials_->password : nullptr);
    SetText(easy_, CURLOPT_PROXYUSERNAME, proxyCredentials_ ? &proxyCredentials_->user : nullptr);
    SetText(easy_, CURLOPT_PROXYPASSWORD, proxyCredentials_ ? &proxyCredentials_->password : nullptr);
    SetText(easy_, CURLOPT_SSLCERT, clientCertificate_.empty() ? nullptr : &clientCertificate_);

    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION,
                     OptionValue(HttpRequest::kOptionEnableRedirects) != 0 ? 1L : 0L);
    tls_->Apply(easy_, url_, caFile_);
    // Only a caller's explicit option turns a check off again.
    const long certErrors = OptionValue(HttpRequest::kOptionSslErrorIgnoreFlags);
    const bool trustAnyIssuer = (certErrors & (kCertUnknownIssuer | kCertWrongUsage | kCertExpired)) != 0;
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, trustAnyIssuer ? 0L : 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, (certErrors & kCertWrongName) != 0 ? 0L : 2L);

    progress_ = std::make_unique<TransferProgress>(timeouts_);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, progress_.get());
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, progress_.get());
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, progress_.get());
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, progress_.get());
}

CURL* CurlTransfer::HandleWithCookieEngine() {
    CURL* copy = curl_easy_duphandle(easy_);
    if (!copy) return nullptr;
    curl_easy_setopt(copy, CURLOPT_COOKIEFILE, "");  // the engine on, no file read
    for (const std::string& line : *engineCookies_) curl_easy_setopt(copy, CURLOPT_COOKIELIST, line.c_str());
    return copy;
}

void CurlTransfer::Perform(const std::stop_token& stop) {
    progress_->stop = stop;
    int code = RunToCompletion(stop);
    TransferResponse response;
    long curlStatus = 0;
    if (code == CURLE_OK) curl_easy_getinfo(active_, CURLINFO_RESPONSE_CODE, &curlStatus);
    // A status line that cannot be read (or that curl read otherwise) makes the whole
    // response unreliable: the transfer failed, and its body is no reply.
    const int status = progress_->header.Status();
    if (code == CURLE_OK && (status == 0 || status != curlStatus)) code = CURLE_WEIRD_SERVER_REPLY;
    if (code == CURLE_OK) {
        response.status = status;
        response.statusText = progress_->header.StatusText();
        response.headers = progress_->header.TakeLines();
        response.body = std::move(progress_->body);
    }
    progress_.reset();
    // Between transfers no handle holds on to the thread's connections, so they can go
    // with the thread whatever becomes of this object.
    curl_easy_setopt(active_, CURLOPT_SHARE, nullptr);
    if (active_ != easy_) curl_easy_cleanup(active_);
    active_ = easy_;
    Finish(code, std::move(response));
}

void CurlTransfer::Finish(int code, TransferResponse response) {
    {
        std::lock_guard lock(mutex_);
        response_ = std::move(response);
        lastError_ = code;
        finished_ = true;
    }
    finishedChanged_.notify_all();
}

int CurlTransfer::RunToCompletion(const std::stop_token& stop) {
    // A stop wakes the loop from its poll at once.
    std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
    curl_multi_add_handle(multi_, active_);
    int code = CURLE_OK;
    for (bool done = false; !done;) {
        if (stop.stop_requested()) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                code = message->data.result;
                done = true;
            }
        }
        if (!done) curl_multi_poll(multi_, nullptr, 0, kPollIntervalMs, nullptr);
    }
    curl_multi_remove_handle(multi_, active_);
    // Our own aborts say why they happened.
    if (progress_->timedOut) return CURLE_OPERATION_TIMEDOUT;
    if (progress_->tooLarge) return CURLE_FILESIZE_EXCEEDED;
    // The same refusal as a redirect from https to http gets from libcurl itself.
    if (progress_->leftSecure) return CURLE_UNSUPPORTED_PROTOCOL;
    return code;
}

bool CurlTransfer::WaitForResponse(int timeoutMs) {
    std::unique_lock lock(mutex_);
    auto isFinished = [this] { return finished_; };
    if (timeoutMs < 0) {
        finishedChanged_.wait(lock, isFinished);
    } else if (!finishedChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs), isFinished)) {
        return false;
    }
    const bool arrived = response_.status > 0;
    lock.unlock();
    worker_.Join();
    return arrived;
}

void CurlTransfer::Abort() {
    worker_.Stop();
}

const TransferResponse& CurlTransfer::Response() const {
    static const TransferResponse none;
    std::lock_guard lock(mutex_);
    return finished_ ? response_ : none;
}

int CurlTransfer::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

}  // namespace lz
