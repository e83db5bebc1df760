#include "net/HttpRequest.h"

#include "net/AsciiCase.h"
#include "net/CurlTransfer.h"
#include "net/ResponseDecoding.h"
#include "service/Gbk.h"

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

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

bool OptionOn(const std::string& value) {
    return !value.empty() && value != "0";
}

}  // namespace

HttpRequest::HttpRequest() : transfer_(std::make_shared<CurlTransfer>()) {
    ResetDefaults();
}

HttpRequest::~HttpRequest() = default;

std::unique_ptr<HttpRequest> HttpRequest::Clone() const {
    return std::unique_ptr<HttpRequest>(new HttpRequest(*this));
}

void HttpRequest::Reset() {
    transfer_ = std::make_shared<CurlTransfer>();
    ResetDefaults();
}

void HttpRequest::ResetDefaults() {
    autoHeaders_ = true;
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

void HttpRequest::SetAutoHeaders(bool on) {
    autoHeaders_ = on;
}

void HttpRequest::SetCookieMode(int mode) {
    cookieMode_ = (mode < 0 || mode > 2) ? 0 : mode;
    // With cookies on, every hop of a redirect has to pass through the cookie
    // handling, so the transfer must not follow redirects by itself.
    if (cookieMode_ != 0) {
        platformRedirects_ = false;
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
    if (body) body = Utf8ToGbk(*body);
    return SendWith(std::move(body), keepRemoved);
}

bool HttpRequest::SendBytes(const std::string& body, bool keepRemoved) {
    return SendWith(body, keepRemoved);
}

bool HttpRequest::SendWith(std::optional<std::string> wireBody, bool keepRemoved) {
    BeforeSend();
    if (autoHeaders_) ApplyDefaultHeaders(wireBody.has_value());
    transfer_->Send(std::move(wireBody), async_);
    AfterResponse(keepRemoved);
    return true;
}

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
    switch (cookieMode_) {
        case 1:  // the Cookie header from the own jar: cookie handling still to come
            break;
        case 2:  // the Cookie header from the persistent store: cookie handling still to come
            break;
        default:
            break;
    }
}

void HttpRequest::AfterResponse(bool keepRemoved) {
    if (async_ || cookieMode_ == 0) return;
    switch (cookieMode_) {
        case 1:  // Set-Cookie lines merge into the own jar: cookie handling still to come
            break;
        case 2:  // Set-Cookie lines go to the persistent store: cookie handling still to come
            break;
        default:
            break;
    }
    // Then, with followRedirects_ set, the response's Location is followed hop by hop
    // (the transfer's own following is off in these modes): still to come.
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

std::string HttpRequest::ResponseBodyText() const {
    return GbkToUtf8(transfer_->Response().body);
}

std::string HttpRequest::ResponseText() const {
    const std::string charset = AsciiLower(DeclaredCharset(GetResponseHeader("Content-Type")));
    const std::string& body = transfer_->Response().body;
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
    std::string_view headers = transfer_->Response().headers;
    while (!headers.empty()) {
        size_t lineEnd = headers.find("\r\n");
        std::string_view line = headers.substr(0, lineEnd);
        headers = lineEnd == std::string_view::npos ? std::string_view() : headers.substr(lineEnd + 2);
        size_t colon = line.find(':');
        if (colon != std::string_view::npos && EqualsIgnoringCase(line.substr(0, colon), name)) {
            std::string_view value = WithoutLeadingBlanks(line.substr(colon + 1));
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
            return std::string(value);
        }
    }
    return {};
}

void HttpRequest::SetProxy(std::string_view server, std::string_view user, std::string_view password) {
    transfer_->UseProxy(server);
    proxy_ = std::string(server);
    if (!user.empty() || !password.empty()) {
        proxyUser_ = std::string(user);
        proxyPassword_ = std::string(password);
        proxyCredentialsPending_ = true;
    }
}

void HttpRequest::SetCredentials(std::string_view user, std::string_view password, int flags) {
    if (flags == 0) transfer_->SetServerCredentials(user, password);
    if (flags == 1) transfer_->SetProxyCredentials(user, password);
}

void HttpRequest::SetClientCertificate(std::string_view name) {
    transfer_->SetClientCertificate(name);
}

void HttpRequest::SetAutoLogonPolicy(int) {
    // Nothing to set: there is no automatic logon with the user's system account here.
}

std::string HttpRequest::Option(int number, std::optional<std::string> value) {
    if (value) transfer_->SetOption(number, *value);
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
    if (on && cookieMode_ > 0) return;
    platformRedirects_ = on;
    transfer_->SetOption(kOptionEnableRedirects, on ? "1" : "0");
}

void HttpRequest::SetIgnoreCertErrors(bool on) {
    transfer_->SetOption(kOptionSslErrorIgnoreFlags, on ? std::to_string(kIgnoreAllCertErrors) : "0");
    ignoreCertErrors_ = on;
}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    if (name.empty()) return;
    if (cookieMode_ > 0 && EqualsIgnoringCase(name, "cookie")) {
        SetCookie(value);
        return;
    }
    if (autoHeaders_) {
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

void HttpRequest::MaskHeader(std::string_view name) {
    if (name.empty()) return;
    if (autoHeaders_) {
        if (EqualsIgnoringCase(name, "user-agent")) userAgentSet_ = true;
        if (EqualsIgnoringCase(name, "content-type")) contentTypeSet_ = true;
    }
    transfer_->SetRequestHeader(name, "-");
}

void HttpRequest::SetCookie(std::string_view text) {
    switch (cookieMode_) {
        case 0:
            transfer_->SetRequestHeader("Cookie", text);
            break;
        case 1:  // merges into the own jar: cookie handling still to come
            break;
        case 2:  // goes to the persistent store: cookie handling still to come
            break;
        default:
            break;
    }
}

void HttpRequest::SetUserAgent(std::string_view value) {
    if (autoHeaders_) userAgentSet_ = true;
    transfer_->SetRequestHeader("User-Agent", value);
}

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

bool HttpRequest::GetWithRetry(std::string_view url, std::optional<std::string> cookie,
                               std::optional<std::string> headers, std::optional<std::string> proxy,
                               int attempts) {
    return Retry("GET", url, std::nullopt, cookie, headers, proxy, attempts);
}

bool HttpRequest::PostWithRetry(std::string_view url, const std::string& body,
                                std::optional<std::string> cookie, std::optional<std::string> headers,
                                std::optional<std::string> proxy, int attempts) {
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
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (proxy) SetProxy(*proxy);
        Open(method, url);
        if (headers) SetHeaders(*headers);
        if (cookie) SetCookie(*cookie);
        SendWith(wireBody, true);
        status = Status();
        if (status >= 1 && status != 504 && status != 407) break;
    }
    return status == 200 || status == 301 || status == 302;
}

std::string HttpRequest::WireUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string wire;
    wire.reserve(url.size());
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || c == '#') {
            wire += '%';
            wire += kHex[byte >> 4];
            wire += kHex[byte & 0x0F];
        } else {
            wire += c;
        }
    }
    return wire;
}

}  // namespace lz
