#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lz {

class CurlTransfer;

// The one HTTP client of the program: a libcurl easy handle with the behaviour of the
// platform request object the protocol was designed around (default headers, typed
// header setters, four time-outs, retrying requests). An object belongs to the thread
// that created it and is never shared.
//
// Texts are UTF-8. URLs are encoded for the wire when sent: non-ASCII as UTF-8 escapes,
// space, control characters and "#" escaped, "%" and other printable ASCII unchanged.
class HttpRequest {
public:
    static constexpr const char* kDefaultUserAgent = "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.2)";
    // A body larger than this is treated as a transport failure.
    static constexpr size_t kMaxBodyBytes = 64u * 1024u * 1024u;
    // Redirects that the transport follows on its own (cookie mode 0).
    static constexpr long kMaxRedirects = 10;
    // Hops of a redirect chain followed by the object itself (cookie modes 1 and 2); the
    // response after the last of them is left as the final one.
    static constexpr int kMaxOwnRedirects = 20;
    // Option numbers of the platform object that callers may use.
    static constexpr int kOptionSslErrorIgnoreFlags = 4;
    static constexpr int kOptionEnableRedirects = 6;
    static constexpr int kIgnoreAllCertErrors = 13056;

    // The four time-outs of the transfer object, in milliseconds. 0 or less lifts a limit
    // (a connection attempt still ends after libcurl's own 300 s).
    struct Timeouts {
        int resolveMs;
        int connectMs;
        int sendMs;
        int receiveMs;
        bool operator==(const Timeouts&) const = default;
    };

    HttpRequest();
    ~HttpRequest();
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Same settings, same transfer object.
    std::unique_ptr<HttpRequest> Clone() const;
    // A fresh transfer object and the default settings.
    void Reset();
    // The curl error code of the last failed transfer, 0 after a success.
    int LastError() const;
    // How the last transfer ended, in the terms a caller can act on.
    enum class Outcome {
        kAnswered,     // a response came (whatever its status)
        kUnreachable,  // no connection: host not found, refused, no route
        kTimedOut,     // connected or connecting, but no whole response within the time-outs
        kBroken,       // the response broke off or could not be read
        // over https, the server's certificate failed the check (issuer, name, dates)
        kCertificateRejected,
    };
    Outcome LastOutcome() const;

    void SetAutoHeaders(bool on = true);
    // HTTP keep-alive across request objects: a request sent in the foreground takes an
    // idle connection that an earlier one of the same thread left open to the same server,
    // and leaves its own open for the next one. Off by default. A kept connection can die
    // while idle; when it turns out dead before any answer came, libcurl sends the request
    // once more on a new connection, and a server that had read the first one has then
    // been asked twice. So only requests that may arrive twice keep connections.
    void KeepConnections(bool on = true) { keepConnections_ = on; }
    // Every request goes out on a connection opened for it alone and closed after it,
    // redirects followed included: it never meets a connection that died while idle, so
    // it reaches the server at most once. For requests that change something there.
    // Takes precedence over KeepConnections. Off by default.
    void UseFreshConnections(bool on = true) { freshConnections_ = on; }
    // 0 none, 1 own cookie jar, 2 persistent cookie store; anything else means 0.
    // In modes 1 and 2 every response passes its cookies to the jar or the store and the
    // object follows redirects itself, hop by hop, each hop a GET without body; a hop from
    // https to http fails the request, as it does in mode 0. The jar and
    // the server credentials go only to the origin (scheme, host, port) the caller opened,
    // and only its responses reach the jar; the store sends each host its own cookies.
    void SetCookieMode(int mode = 1);
    int CookieMode() const { return cookieMode_; }

    void SetTimeouts(int resolveMs = 10000, int connectMs = 15000, int sendMs = 120000,
                     int receiveMs = 300000);
    Timeouts CurrentTimeouts() const;
    void Open(std::string_view method, std::string_view url, bool async = false);
    // Sends the request; with async set the transfer runs in the background
    // (WaitForResponse, Abort). Always returns true; failures show in Status and LastError.
    // A text body goes on the wire in GBK, like every other text of the protocol.
    bool Send(std::optional<std::string> body = std::nullopt, bool keepRemoved = true);
    // The body bytes go on the wire unchanged.
    bool SendBytes(const std::string& body, bool keepRemoved = true);
    // True when the background transfer ended with a response within the time-out
    // (a negative time-out waits for as long as it takes).
    bool WaitForResponse(int timeoutMs);
    void Abort();

    std::string ResponseBody() const;      // raw bytes
    size_t ResponseBodySize() const;       // without copying the body
    std::string ResponseBodyText() const;  // body taken as GBK
    std::string ResponseText() const;      // body decoded by its declared charset (utf-8, else GBK)
    std::string ResponseUtf8Text() const;  // body taken as UTF-8, invalid sequences as U+FFFD
    int Status() const;
    std::string StatusText() const;
    std::string GetAllResponseHeaders() const;  // "Name: value\r\n" lines
    std::string GetResponseHeader(std::string_view name) const;
    // The cookies the response sets, as "a=1; b=2", those it removes left out.
    std::string ResponseCookies() const;
    // The value the response sets for the named cookie; empty when it sets none.
    std::string ResponseCookie(std::string_view name) const;
    // The response's Location; with absolute set resolved against Url() as it went on the
    // wire (see AbsoluteLocation), and empty when it names no place to go.
    std::string RedirectLocation(bool absolute) const;

    void SetProxy(std::string_view server, std::string_view user = {}, std::string_view password = {});
    // flags 0: the server's user and password, 1: the proxy's.
    void SetCredentials(std::string_view user, std::string_view password, int flags);
    // A PEM file holding the client certificate and its key; empty for none.
    void SetClientCertificate(std::string_view name);
    // The CA certificates (a PEM file) that alone are trusted for https; empty, the default,
    // for the system's store. Every https transfer checks the certificate and its name
    // against them and speaks TLS 1.2 at least.
    void SetCaFile(std::string_view file);
    void SetAutoLogonPolicy(int policy);
    // Writes the option when a value is given (an integer as text for options 4 and 6),
    // then returns its current value as text.
    std::string Option(int number, std::optional<std::string> value = std::nullopt);
    void SetFollowRedirects(bool on = true);
    void SetIgnoreCertErrors(bool on = true);

    void SetHeader(std::string_view name, std::string_view value);
    void SetHeaders(std::string_view block);
    void MaskHeader(std::string_view name);
    void SetCookie(std::string_view text);
    void SetUserAgent(std::string_view value = kDefaultUserAgent);
    void SetReferer(std::optional<std::string> value = std::nullopt);
    void SetOrigin(std::optional<std::string> value = std::nullopt);
    void SetAccept(std::string_view value = "*/*");
    void SetAcceptLanguage(std::string_view value = "zh-cn");
    void SetContentType(std::string_view value = "application/x-www-form-urlencoded");
    void SetAjax();
    void SetForwardedFor(std::string_view address);

    // The own cookie jar (mode 1; in other modes these do nothing and give empty texts or
    // false). CookieJar gives "a=1; b=2", or with a replacement makes that the jar and
    // returns it unchanged; a replacement with a line break is refused.
    std::string CookieJar(std::optional<std::string> replacement = std::nullopt);
    std::string JarCookie(std::string_view name, bool withName = false) const;
    bool MergeCookies(std::string_view text);
    bool DeleteCookies(std::string_view names);
    // Byte length of the jar in its framing ("; " when empty).
    int CookieJarLength() const { return static_cast<int>(cookieJar_.size()); }
    // A response changed the jar or the store since the last Open.
    bool CookiesChanged() const { return cookiesChanged_; }
    // Hops followed in the redirect chain under way; 0 once it has ended.
    int RedirectCount() const { return redirectCount_; }

    bool GetWithRetry(std::string_view url, std::optional<std::string> cookie = std::nullopt,
                      std::optional<std::string> headers = std::nullopt,
                      std::optional<std::string> proxy = std::nullopt, int attempts = 5);
    bool PostWithRetry(std::string_view url, const std::string& body,
                       std::optional<std::string> cookie = std::nullopt,
                       std::optional<std::string> headers = std::nullopt,
                       std::optional<std::string> proxy = std::nullopt, int attempts = 5);
    bool PostBytesWithRetry(std::string_view url, const std::string& body,
                            std::optional<std::string> cookie = std::nullopt,
                            std::optional<std::string> headers = std::nullopt,
                            std::optional<std::string> proxy = std::nullopt, int attempts = 5);

    // The URL given to the last Open, after the scheme fix.
    const std::string& Url() const { return url_; }

    // The URL as it goes on the wire (see the class comment).
    static std::string WireUrl(std::string_view url);

private:
    // Clone's field-by-field copy: the transfer object is shared, not duplicated.
    HttpRequest(const HttpRequest&) = default;

    void ResetDefaults();
    void ApplyDefaultHeaders(bool hasBody);
    void BeforeSend();
    void AfterResponse(bool keepRemoved);
    void MergeSetCookies(bool keepRemoved);
    void StoreSetCookies(bool keepRemoved);
    void StoreCookieText(std::string_view text);
    void ApplyJarCookieHeader();
    void ApplyStoreCookieHeader();
    void FollowRedirect(bool keepRemoved);
    bool SendWith(std::optional<std::string> wireBody, bool keepRemoved);
    bool Retry(std::string_view method, std::string_view url, const std::optional<std::string>& wireBody,
               const std::optional<std::string>& cookie, const std::optional<std::string>& headers,
               const std::optional<std::string>& proxy, int attempts);

    std::shared_ptr<CurlTransfer> transfer_;
    std::string url_;
    bool isPost_ = false;
    bool async_ = false;
    bool autoHeaders_ = true;
    bool keepConnections_ = false;
    bool freshConnections_ = false;
    bool userAgentSet_ = false;
    bool contentTypeSet_ = false;
    int cookieMode_ = 0;
    std::string cookieJar_ = "; ";
    bool cookiesChanged_ = false;
    bool proxyCredentialsPending_ = false;
    std::string proxyUser_;
    std::string proxyPassword_;
    std::string proxy_;
    bool ignoreCertErrors_ = false;
    bool followRedirects_ = true;
    int redirectCount_ = 0;
    bool platformRedirects_ = true;
    // The URL that answered the first redirect of the chain under way, as it went on the
    // wire, and whether the current hop has left its origin.
    std::string chainOrigin_;
    bool awayFromOrigin_ = false;
};

}  // namespace lz
