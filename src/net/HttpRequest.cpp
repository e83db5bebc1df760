#include "net/HttpRequest.h"

#include <curl/curl.h>

#include <utility>
#include <vector>

#include "encoding/Gbk.h"
#include "net/AsciiCase.h"
#include "net/CookieJarText.h"
#include "net/CookieStore.h"
#include "net/CurlTransfer.h"
#include "net/ResponseDecoding.h"
#include "net/ResponseHeaderText.h"
#include "net/ResponseHeaders.h"
#include "net/TlsPolicy.h"
#include "net/UrlParts.h"

namespace lz {
namespace {

constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

// A URL that does not start with "http://" or "https://" (any letter case) gets
// "http://" in front; so does anything of 7 bytes or less, "http://" itself included.
std::string WithScheme(std::string_view url) {
    const std::string lower = AsciiLower(url.substr(0, 8));
    const bool hasScheme = url.size() > 7 && (lower == "https://" || lower.starts_with("http://"));
    return hasScheme ? std::string(url) : "http://" + std::string(url);
}

// The result is a view into the caller's text, so it must not outlive it. Trailing blanks stay.
std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// Compares text, not a number: empty and "0" are off, while "1" and even "00" are on.
bool OptionOn(const std::string& value) {
    return !value.empty() && value != "0";
}

}  // namespace

HttpRequest::HttpRequest() : transfer_(std::make_shared<CurlTransfer>()) {
    ResetDefaults();
}

HttpRequest::~HttpRequest() = default;

// The copy constructor is private, so std::make_unique could not reach it. Flags, jar and proxy
// fields are copied and can diverge afterwards, but Open or Send on either object acts on the same
// transfer and so replaces the response both of them read.
std::unique_ptr<HttpRequest> HttpRequest::Clone() const {
    return std::unique_ptr<HttpRequest>(new HttpRequest(*this));
}

// Swapping the pointer leaves a clone with the previous transfer object and its settings; this
// object no longer shares it.
void HttpRequest::Reset() {
    transfer_ = std::make_shared<CurlTransfer>();
    ResetDefaults();
}

void HttpRequest::ResetDefaults() {
    autoHeaders_ = true;
    keepConnections_ = false;
    freshConnections_ = false;
    cookieMode_ = 0;
    followRedirects_ = true;
    platformRedirects_ = true;
    ignoreCertErrors_ = false;
    proxy_.clear();
    proxyUser_.clear();
    proxyPassword_.clear();
    proxyCredentialsPending_ = false;
    cookieJar_ = "; ";
}

int HttpRequest::LastError() const {
    return transfer_->LastError();
}

HttpRequest::Outcome HttpRequest::LastOutcome() const {
    switch (LastError()) {
        case CURLE_OK:
            return Outcome::kAnswered;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return Outcome::kUnreachable;
        case CURLE_OPERATION_TIMEDOUT:
            return Outcome::kTimedOut;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
            return Outcome::kCertificateRejected;
        default:
            return Outcome::kBroken;
    }
}

void HttpRequest::SetAutoHeaders(bool on) {
    autoHeaders_ = on;
}

void HttpRequest::SetCookieMode(int mode) {
    // Out-of-range modes fold to 0, so SetCookieMode(3) switches cookies off.
    cookieMode_ = (mode < 0 || mode > 2) ? 0 : mode;
    // With cookies on, every hop of a redirect has to pass through the cookie
    // handling, so the transfer must not follow redirects by itself.
    if (cookieMode_ != 0) {
        platformRedirects_ = false;
        // followRedirects_ keeps the caller's wish while the option is held at 0; FollowRedirect
        // and a later return to mode 0 both rely on it.
        transfer_->SetOption(kOptionEnableRedirects, "0");
    } else if (followRedirects_) {
        platformRedirects_ = true;
        transfer_->SetOption(kOptionEnableRedirects, "1");
    }
}

void HttpRequest::SetTimeouts(int resolveMs, int connectMs, int sendMs, int receiveMs) {
    transfer_->SetTimeouts({resolveMs, connectMs, sendMs, receiveMs});
}

HttpRequest::Timeouts HttpRequest::CurrentTimeouts() const {
    return transfer_->CurrentTimeouts();
}

void HttpRequest::Open(std::string_view method, std::string_view url, bool async) {
    async_ = async;
    if (autoHeaders_) {
        isPost_ = AsciiUpper(method) == "POST";
        userAgentSet_ = false;
        contentTypeSet_ = false;
    }
    url_ = WithScheme(url);
    awayFromOrigin_ = false;
    if (cookieMode_ > 0 && cookiesChanged_) {
        // A fresh transfer object, so that no cookie of the last response rides along.
        // It keeps the caller's time-outs: losing them would turn a short wait into the
        // transfer object's long default.
        const Timeouts timeouts = transfer_->CurrentTimeouts();
        transfer_ = std::make_shared<CurlTransfer>();
        transfer_->SetTimeouts(timeouts);
        cookiesChanged_ = false;
        transfer_->SetOption(kOptionEnableRedirects, "0");
        if (ignoreCertErrors_)
            transfer_->SetOption(kOptionSslErrorIgnoreFlags, std::to_string(kIgnoreAllCertErrors));
        if (!proxy_.empty()) {
            transfer_->UseProxy(proxy_);
            if (!proxyUser_.empty() || !proxyPassword_.empty()) proxyCredentialsPending_ = true;
        }
    }
    transfer_->Open(method, WireUrl(url_));
}

bool HttpRequest::Send(std::optional<std::string> body, bool keepRemoved) {
    // No body and an empty body stay distinct: an empty one still has a value, so
    // ApplyDefaultHeaders treats the request as having a body.
    if (body) body = Utf8ToGbk(*body);
    return SendWith(std::move(body), keepRemoved);
}

bool HttpRequest::SendBytes(const std::string& body, bool keepRemoved) {
    return SendWith(body, keepRemoved);
}

bool HttpRequest::SendWith(std::optional<std::string> wireBody, bool keepRemoved) {
    BeforeSend();
    if (autoHeaders_) ApplyDefaultHeaders(wireBody.has_value());
    transfer_->KeepConnections(keepConnections_);
    transfer_->UseFreshConnections(freshConnections_);
    transfer_->Send(std::move(wireBody), async_);
    AfterResponse(keepRemoved);
    return true;
}

// Runs at send time so that a header set after Open wins over the default. A GET without body gets
// no Content-Type, while a GET with a body and a POST without one both do.
void HttpRequest::ApplyDefaultHeaders(bool hasBody) {
    if (!userAgentSet_) transfer_->SetRequestHeader("User-Agent", kDefaultUserAgent);
    if (!contentTypeSet_ && (isPost_ || hasBody))
        transfer_->SetRequestHeader("Content-Type", kFormContentType);
}

void HttpRequest::BeforeSend() {
    if (proxyCredentialsPending_) {
        SetCredentials(proxyUser_, proxyPassword_, 1);
        proxyCredentialsPending_ = false;
    }
    // The jar and the server credentials belong to the origin the caller opened; a hop
    // elsewhere gets neither. (The store sends each host its own cookies.)
    if (awayFromOrigin_) transfer_->WithholdServerCredentials();
    if (cookieMode_ == 1 && !awayFromOrigin_) ApplyJarCookieHeader();
    if (cookieMode_ == 2) ApplyStoreCookieHeader();
}

void HttpRequest::AfterResponse(bool keepRemoved) {
    if (async_ || cookieMode_ == 0) return;
    // What another origin sets would go to the caller's origin with the jar.
    if (cookieMode_ == 1 && !awayFromOrigin_) MergeSetCookies(keepRemoved);
    if (cookieMode_ == 2) StoreSetCookies(keepRemoved);
    if (followRedirects_) FollowRedirect(keepRemoved);
}

void HttpRequest::MergeSetCookies(bool keepRemoved) {
    if (MergeResponseCookies(cookieJar_, SetCookieTexts(GetAllResponseHeaders()), keepRemoved))
        cookiesChanged_ = true;
}

void HttpRequest::StoreSetCookies(bool keepRemoved) {
    std::vector<StoredCookie> written;
    for (const SetCookieLine& line : SetCookieLines(GetAllResponseHeaders())) {
        const std::string& cookie = line.cookie;
        const size_t equals = cookie.find('=');
        if (equals == std::string::npos) continue;
        std::string name = cookie.substr(0, equals);
        std::string value = cookie.substr(equals + 1);
        if (HasRemovalMarker(cookie)) {
            if (!keepRemoved) written.push_back({std::move(name), std::string(), line.secure});
        } else if (!keepRemoved || value.find_first_not_of(" \t") != std::string::npos) {
            written.push_back({std::move(name), std::move(value), line.secure});
        }
    }
    if (written.empty()) return;
    CookieStore::ForUser().Put(WireUrl(url_), written);
    cookiesChanged_ = true;
}

void HttpRequest::StoreCookieText(std::string_view text) {
    std::vector<StoredCookie> written;
    while (!text.empty()) {
        const size_t cut = text.find(';');
        const std::string_view piece = WithoutLeadingBlanks(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        const size_t equals = piece.find('=');
        if (equals != std::string_view::npos)
            written.push_back({std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1))});
    }
    if (!written.empty()) CookieStore::ForUser().Put(WireUrl(url_), written);
}

void HttpRequest::ApplyJarCookieHeader() {
    // A jar that yields an empty text removes the header, because the transfer drops a header
    // given an empty value.
    transfer_->SetRequestHeader("Cookie", UnframedCookieJar(cookieJar_));
}

void HttpRequest::ApplyStoreCookieHeader() {
    // libcurl's cookie engine picks the cookies of the store that belong to this URL
    // (domain, path, expiry) and sends them as the Cookie header.
    std::vector<std::string> lines = CookieStore::ForUser().Lines();
    if (!lines.empty()) transfer_->UseCookieEngine(std::move(lines));
}

void HttpRequest::FollowRedirect(bool keepRemoved) {
    // Only a redirect status means "look there"; a Location elsewhere (201 Created, say)
    // describes the answer itself. Other schemes than http and https are not followed.
    const int status = Status();
    const bool redirected = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    const std::string location = redirected ? RedirectLocation(false) : std::string();
    const std::optional<std::string> target = AbsoluteLocation(location, WireUrl(url_));
    const bool followed = !location.empty() && (!target || HasHttpScheme(*target));
    if (!followed || ++redirectCount_ > kMaxOwnRedirects) {
        redirectCount_ = 0;
        return;
    }
    if (!target) {
        // Nowhere to go (an http URL without a host, say): the hop fails as a request does
        // whose URL libcurl cannot read.
        transfer_->FailUnsent(CURLE_URL_MALFORMAT);
        redirectCount_ = 0;
        return;
    }
    if (IsHttpsUrl(WireUrl(url_)) && !IsHttpsUrl(*target)) {
        // What went over TLS never continues in the clear: the request fails as libcurl
        // fails a redirect it may not follow.
        transfer_->FailUnsent(CURLE_UNSUPPORTED_PROTOCOL);
        redirectCount_ = 0;
        return;
    }
    if (redirectCount_ == 1) chainOrigin_ = WireUrl(url_);
    Open("GET", *target);
    awayFromOrigin_ = !SameOrigin(WireUrl(url_), chainOrigin_);
    SendWith(std::nullopt, keepRemoved);
}

bool HttpRequest::WaitForResponse(int timeoutMs) {
    return transfer_->WaitForResponse(timeoutMs);
}

void HttpRequest::Abort() {
    transfer_->Abort();
}

std::string HttpRequest::ResponseBody() const {
    return transfer_->Response().body;
}

size_t HttpRequest::ResponseBodySize() const {
    return transfer_->Response().body.size();
}

std::string HttpRequest::ResponseBodyText() const {
    return GbkToUtf8(transfer_->Response().body);
}

std::string HttpRequest::ResponseText() const {
    const std::string charset = AsciiLower(DeclaredCharset(GetResponseHeader("Content-Type")));
    const std::string& body = transfer_->Response().body;
    // A missing charset lands in the GBK branch, as does any declared one other than the two UTF-8
    // spellings.
    return (charset == "utf-8" || charset == "utf8") ? RepairUtf8(body) : GbkToUtf8(body);
}

std::string HttpRequest::ResponseUtf8Text() const {
    return RepairUtf8(transfer_->Response().body);
}

int HttpRequest::Status() const {
    return transfer_->Response().status;
}

std::string HttpRequest::StatusText() const {
    return transfer_->Response().statusText;
}

std::string HttpRequest::GetAllResponseHeaders() const {
    return transfer_->Response().headers;
}

std::string HttpRequest::GetResponseHeader(std::string_view name) const {
    return FindHeaderValue(transfer_->Response().headers, name);
}

std::string HttpRequest::ResponseCookies() const {
    return ResponseCookiesText(GetAllResponseHeaders());
}

std::string HttpRequest::ResponseCookie(std::string_view name) const {
    return ResponseCookieValue(GetAllResponseHeaders(), name);
}

std::string HttpRequest::RedirectLocation(bool absolute) const {
    const std::string location = LocationValue(GetAllResponseHeaders());
    return absolute ? AbsoluteLocation(location, WireUrl(url_)).value_or(std::string()) : location;
}

void HttpRequest::SetProxy(std::string_view server, std::string_view user, std::string_view password) {
    transfer_->UseProxy(server);
    proxy_ = std::string(server);
    // One non-empty part is enough to replace both. With neither, earlier credentials stay, so
    // Retry can name the server again on each attempt without losing them. They reach the transfer
    // at the next send.
    if (!user.empty() || !password.empty()) {
        proxyUser_ = std::string(user);
        proxyPassword_ = std::string(password);
        proxyCredentialsPending_ = true;
    }
}

// Other flag values change nothing.
void HttpRequest::SetCredentials(std::string_view user, std::string_view password, int flags) {
    if (flags == 0) transfer_->SetServerCredentials(user, password);
    if (flags == 1) transfer_->SetProxyCredentials(user, password);
}

void HttpRequest::SetClientCertificate(std::string_view name) {
    transfer_->SetClientCertificate(name);
}

void HttpRequest::SetCaFile(std::string_view file) {
    transfer_->SetCaFile(file);
}

void HttpRequest::SetAutoLogonPolicy(int) {
    // Nothing to set: there is no automatic logon with the user's system account here.
}

std::string HttpRequest::Option(int number, std::optional<std::string> value) {
    if (value) transfer_->SetOption(number, *value);
    // Read before the cookie-mode override below, so writing "1" in a cookie mode returns "1",
    // while a later read returns the "0" that is then in force.
    std::string current = transfer_->Option(number);
    // Only a write changes the redirect settings: reading option 6 while a cookie
    // mode holds it at 0 must not switch redirect following off.
    if (number == kOptionEnableRedirects && value) {
        followRedirects_ = OptionOn(current);
        if (followRedirects_ && cookieMode_ > 0) {
            platformRedirects_ = false;
            transfer_->SetOption(kOptionEnableRedirects, "0");
        } else {
            platformRedirects_ = followRedirects_;
        }
    }
    return current;
}

void HttpRequest::SetFollowRedirects(bool on) {
    followRedirects_ = on;
    // SetCookieMode already holds the option at 0, so the changed flag is enough: it makes
    // FollowRedirect take the hops.
    if (on && cookieMode_ > 0) return;
    platformRedirects_ = on;
    transfer_->SetOption(kOptionEnableRedirects, on ? "1" : "0");
}

void HttpRequest::SetIgnoreCertErrors(bool on) {
    transfer_->SetOption(kOptionSslErrorIgnoreFlags, on ? std::to_string(kIgnoreAllCertErrors) : "0");
    // Remembered so that Open can repeat the setting on a fresh transfer object.
    ignoreCertErrors_ = on;
}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    if (name.empty()) return;
    // In a cookie mode the Cookie header is built from the jar or the store at send time, so the
    // text goes there instead of into a header.
    if (cookieMode_ > 0 && EqualsIgnoringCase(name, "cookie")) {
        SetCookie(value);
        return;
    }
    if (autoHeaders_) {
        // Set even for an empty value: the header is then removed and the default does not come
        // back.
        if (EqualsIgnoringCase(name, "user-agent")) userAgentSet_ = true;
        if (EqualsIgnoringCase(name, "content-type")) contentTypeSet_ = true;
    }
    transfer_->SetRequestHeader(name, value);
}

void HttpRequest::SetHeaders(std::string_view block) {
    while (!block.empty()) {
        size_t lineEnd = block.find("\r\n");
        std::string_view line = block.substr(0, lineEnd);
        block = lineEnd == std::string_view::npos ? std::string_view() : block.substr(lineEnd + 2);
        size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            SetHeader(line.substr(0, colon), WithoutLeadingBlanks(line.substr(colon + 1)));
    }
}

// Puts "-" in place of the header's value. For the two headers with defaults, the flags keep
// ApplyDefaultHeaders from overwriting it.
void HttpRequest::MaskHeader(std::string_view name) {
    if (name.empty()) return;
    if (autoHeaders_) {
        if (EqualsIgnoringCase(name, "user-agent")) userAgentSet_ = true;
        if (EqualsIgnoringCase(name, "content-type")) contentTypeSet_ = true;
    }
    transfer_->SetRequestHeader(name, "-");
}

// In mode 0 the text replaces the Cookie header and is gone at the next Open, while jar and store
// entries outlast the request.
void HttpRequest::SetCookie(std::string_view text) {
    if (cookieMode_ == 0) transfer_->SetRequestHeader("Cookie", text);
    if (cookieMode_ == 1) MergeCookies(text);
    if (cookieMode_ == 2) StoreCookieText(text);
}

void HttpRequest::SetUserAgent(std::string_view value) {
    if (autoHeaders_) userAgentSet_ = true;
    transfer_->SetRequestHeader("User-Agent", value);
}

// Without a value the header names the URL of the last Open, so call it after Open. An empty
// string counts as a value and removes the header.
void HttpRequest::SetReferer(std::optional<std::string> value) {
    transfer_->SetRequestHeader("Referer", value.value_or(url_));
}

void HttpRequest::SetOrigin(std::optional<std::string> value) {
    transfer_->SetRequestHeader("Origin", value.value_or(url_));
}

void HttpRequest::SetAccept(std::string_view value) {
    transfer_->SetRequestHeader("Accept", value);
}

void HttpRequest::SetAcceptLanguage(std::string_view value) {
    transfer_->SetRequestHeader("Accept-Language", value);
}

void HttpRequest::SetContentType(std::string_view value) {
    if (autoHeaders_) contentTypeSet_ = true;
    transfer_->SetRequestHeader("Content-Type", value);
}

void HttpRequest::SetAjax() {
    transfer_->SetRequestHeader("x-requested-with", "XMLHttpRequest");
}

void HttpRequest::SetForwardedFor(std::string_view address) {
    for (const char* name : {"X-Forwarded-For", "CLIENT_IP", "VIA", "REMOTE_ADDR"}) {
        transfer_->SetRequestHeader(name, address);
    }
}

// A refused replacement leaves the jar as it was.
std::string HttpRequest::CookieJar(std::optional<std::string> replacement) {
    if (cookieMode_ != 1) return {};
    if (!replacement) return UnframedCookieJar(cookieJar_);
    // The jar becomes the Cookie header.
    if (!FitsCookieHeader(*replacement)) return {};
    cookieJar_ = FramedCookieJar(*replacement);
    return *replacement;
}

std::string HttpRequest::JarCookie(std::string_view name, bool withName) const {
    return cookieMode_ == 1 ? JarCookieValue(cookieJar_, name, withName) : std::string();
}

bool HttpRequest::MergeCookies(std::string_view text) {
    return cookieMode_ == 1 && MergeCookieText(cookieJar_, text);
}

bool HttpRequest::DeleteCookies(std::string_view names) {
    return cookieMode_ == 1 && DeleteCookieNames(cookieJar_, names);
}

bool HttpRequest::GetWithRetry(std::string_view url, std::optional<std::string> cookie,
                               std::optional<std::string> headers, std::optional<std::string> proxy,
                               int attempts) {
    return Retry("GET", url, std::nullopt, cookie, headers, proxy, attempts);
}

bool HttpRequest::PostWithRetry(std::string_view url, const std::string& body,
                                std::optional<std::string> cookie, std::optional<std::string> headers,
                                std::optional<std::string> proxy, int attempts) {
    // Converted once, before the loop; the attempts then resend the same bytes.
    return Retry("POST", url, Utf8ToGbk(body), cookie, headers, proxy, attempts);
}

bool HttpRequest::PostBytesWithRetry(std::string_view url, const std::string& body,
                                     std::optional<std::string> cookie, std::optional<std::string> headers,
                                     std::optional<std::string> proxy, int attempts) {
    return Retry("POST", url, body, cookie, headers, proxy, attempts);
}

bool HttpRequest::Retry(std::string_view method, std::string_view url,
                        const std::optional<std::string>& wireBody, const std::optional<std::string>& cookie,
                        const std::optional<std::string>& headers, const std::optional<std::string>& proxy,
                        int attempts) {
    // A gateway time-out or a proxy that wants credentials may pass; anything else
    // that is an answer at all is final.
    int status = 0;
    // With attempts at 0 or less no request is sent and the result is false.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (proxy) SetProxy(*proxy);
        // Drops the headers of the previous attempt, which is why headers and cookie are set again
        // after it. It also selects a foreground transfer, so Status below is final.
        Open(method, url);
        if (headers) SetHeaders(*headers);
        // After the header block, so in mode 0 this cookie replaces a Cookie line from the block.
        if (cookie) SetCookie(*cookie);
        // The body is copied, not moved, because a further attempt needs it again.
        SendWith(wireBody, true);
        status = Status();
        // Status 0 is a failed transfer and is retried at once. The run 0, 504, 200 takes three
        // requests and returns true; a 500 ends the loop on the first and returns false.
        if (status >= 1 && status != 504 && status != 407) break;
    }
    return status == 200 || status == 301 || status == 302;
}

// Since "%" passes unchanged, text that is already escaped comes out the same, and a second call
// alters nothing.
std::string HttpRequest::WireUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string wire;
    wire.reserve(url.size());
    for (char c : url) {
        // char may be signed; without the cast a byte such as 0xE4 would be negative, fail the
        // range test's intent and give an invalid index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || c == '#') {
            wire += '%';
            // High half first: 0xE4 gives 14 and 4, written as "%E4".
            wire += kHex[byte >> 4];
            wire += kHex[byte & 0x0F];
        } else {
            wire += c;
        }
    }
    return wire;
}

}  // namespace lz
