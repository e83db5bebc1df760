#include "service/Call.h"

#include <map>
#include <optional>
#include <set>
#include <variant>

#include "net/HttpRequest.h"
#include "service/AccountState.h"
#include "service/CallOutcomes.h"
#include "service/ServerConfig.h"
#include "service/ServiceReply.h"
#include "service/TextOps.h"

namespace lz {
namespace {

// The one place that says which base address serves which method.
const std::map<std::string, std::string ServerConfig::*, std::less<>>& MethodBases() {
    static const std::map<std::string, std::string ServerConfig::*, std::less<>> bases = [] {
        std::map<std::string, std::string ServerConfig::*, std::less<>> m;
        auto put = [&m](std::string ServerConfig::*base, std::initializer_list<const char*> methods) {
            for (const char* method : methods) m.emplace(method, base);
        };
        put(&ServerConfig::accountBase, {"sign", "ZC", "xg_mm", "xg_zl", "xg_aq"});
        put(&ServerConfig::projectBase,
            {"liebiao_xm", "xiangmu_ysc", "xiangmu_shouchan", "xiangmu_qxsc", "sq_dx"});
        put(&ServerConfig::dockingBase,
            {"yh_zs_lb", "yh_zs_gk_lb", "yh_zs_jr", "yh_zs_sc", "yh_zs_fhzt", "yh_gx"});
        put(&ServerConfig::takeBase, {"yh_qh"});
        put(&ServerConfig::releaseBase, {"yh_sf", "yh_lh"});
        put(&ServerConfig::pollBase, {"yh_qm", "cz_tj"});
        put(&ServerConfig::recordsBase, {"yh_mx", "yh_mx_s", "tj_mx", "tj_mx_s", "cz_mx", "tx_mx"});
        put(&ServerConfig::sendBase, {"fdx_tj"});
        put(&ServerConfig::withdrawBase, {"tj"});
        put(&ServerConfig::qrBase, {"cx", "sc"});
        return m;
    }();
    return bases;
}

// Everything outside printable ASCII, and the characters that cut or escape the path.
bool NeedsEscape(unsigned char byte) {
    if (byte <= 0x20 || byte >= 0x7f) return true;
    return byte == '&' || byte == '=' || byte == '?' || byte == '%' || byte == '#' || byte == '+';
}

void AppendEscaped(std::string& url, std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char byte : value) {
        if (NeedsEscape(byte)) {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0f];
        } else {
            url += static_cast<char>(byte);
        }
    }
}

// How a call may use connections.
enum class Delivery {
    kMayRepeat,   // a read: a second arrival changes nothing
    kAtMostOnce,  // a change
};

Delivery DeliveryOf(std::string_view method) {
    return MethodOnlyReads(method) ? Delivery::kMayRepeat : Delivery::kAtMostOnce;
}

void Fetch(HttpRequest& request, const std::string& url, int timeoutMs, Delivery delivery) {
    // Calls come in bursts to the same few ports: a connection left open by the last call
    // of this thread saves the next one its connect. But a kept connection may have died
    // while idle, and the request is then sent once more: a change goes out on a
    // connection of its own.
    request.KeepConnections(delivery == Delivery::kMayRepeat);
    request.UseFreshConnections(delivery == Delivery::kAtMostOnce);
    TrustServerCertificates(request);
    request.SetTimeouts(timeoutMs, timeoutMs, timeoutMs, timeoutMs);
    request.Open("GET", url, false);
    request.Send();
}

CallFailure FailureOf(const HttpRequest& request) {
    switch (request.LastOutcome()) {
        case HttpRequest::Outcome::kAnswered:
            break;
        case HttpRequest::Outcome::kUnreachable:
            return CallFailure::kUnreachable;
        case HttpRequest::Outcome::kTimedOut:
            return CallFailure::kNoAnswer;
        case HttpRequest::Outcome::kBroken:
            return CallFailure::kBrokenReply;
        case HttpRequest::Outcome::kCertificateRejected:
            return CallFailure::kBadCertificate;
    }
    // The platform answers every method with status 200; anything else comes from a server
    // or proxy that failed, whatever text it sent along.
    const int status = request.Status();
    if (status < 200 || status > 299) return CallFailure::kBrokenReply;
    if (request.ResponseBodySize() > kMaxServiceReplyBytes) return CallFailure::kBrokenReply;
    return CallFailure::kNone;
}

// The reply as text and how the call ended. A failed transfer or an oversized body gives
// the empty text; an error status keeps the text it came with.
ServiceAnswer FetchAnswer(HttpRequest& request, const std::string& url, int timeoutMs, Delivery delivery) {
    Fetch(request, url, timeoutMs, delivery);
    ServiceAnswer answer;
    answer.failure = FailureOf(request);
    if (request.LastOutcome() == HttpRequest::Outcome::kAnswered &&
        request.ResponseBodySize() <= kMaxServiceReplyBytes) {
        answer.text = request.ResponseBodyText();
    }
    return answer;
}

// The reply as bytes, for a body that is not text: kept with an error status too, dropped
// when oversized.
ServiceAnswer FetchBytes(HttpRequest& request, const std::string& url, int timeoutMs, Delivery delivery) {
    Fetch(request, url, timeoutMs, delivery);
    ServiceAnswer answer;
    answer.failure = FailureOf(request);
    if (request.ResponseBodySize() <= kMaxServiceReplyBytes) answer.text = request.ResponseBody();
    return answer;
}

// The change of password itself goes out while the session waits for its outcome.
constexpr std::string_view kPasswordChangeMethod = "xg_mm";
// The login reply: it has this many fields only for the right password.
constexpr std::string_view kLoginMethod = "sign";
constexpr size_t kLoginReplyFields = 11;

// Whether the server takes these credentials: true or false when it said so, nullopt with
// the failure when it did not answer.
std::optional<bool> SignsIn(HttpRequest& request, const std::string& user, const std::string& password,
                            CallFailure& failure) {
    const ServiceAnswer answer = FetchAnswer(request, ServiceUrl(kLoginMethod, user, password),
                                             kServiceTimeoutMs, DeliveryOf(kLoginMethod));
    failure = answer.failure;
    if (!answer.Answered()) return std::nullopt;
    return ServiceReply::Fields(answer.text).size() >= kLoginReplyFields;
}

// After a change of password that got no answer: which of the two the server holds. The new
// one is asked first, as a server that received the change most likely made it.
std::optional<bool> NewPasswordHeld(HttpRequest& request, const PasswordQuestion& question,
                                    CallFailure& failure) {
    const std::optional<bool> newSignsIn = SignsIn(request, question.userName, question.newPassword, failure);
    if (!newSignsIn) return std::nullopt;
    if (*newSignsIn) return true;
    const std::optional<bool> oldSignsIn = SignsIn(request, question.userName, question.oldPassword, failure);
    if (!oldSignsIn) return std::nullopt;
    // Neither signs in (the password was changed elsewhere): the session keeps its own, and
    // its calls meet the server's refusal as any call with a wrong password does.
    return false;
}

// The credentials of the session for a call, once it knows which password the server holds;
// nullopt with the failure when finding that out got no answer, and the call then does not
// go out.
std::optional<LoginCredentials> CredentialsForCall(HttpRequest& request, std::string_view method,
                                                   CallFailure& failure) {
    AccountState& account = AccountState::Instance();
    for (;;) {
        auto credentials = account.CredentialsForCall(method != kPasswordChangeMethod);
        if (auto* known = std::get_if<LoginCredentials>(&credentials)) return std::move(*known);
        const std::optional<bool> newHeld =
            NewPasswordHeld(request, std::get<PasswordQuestion>(credentials), failure);
        account.PasswordFound(newHeld);
        if (!newHeld) return std::nullopt;
    }
}

}  // namespace

// One that arrives twice changes nothing. Every other method changes something there
// (money, numbers, account data, dockings, favourites, applications, a payment order).
// yh_qm is not a read: the answer that brings an SMS charges it and frees the number, so an
// asking that arrived twice would lose the code that was paid for.
bool MethodOnlyReads(std::string_view method) {
    static const std::set<std::string, std::less<>> reads = {
        "sign",    "liebiao_xm", "xiangmu_ysc", "yh_zs_lb", "yh_zs_gk_lb", "yh_gx", "yh_mx",
        "yh_mx_s", "tj_mx",      "tj_mx_s",     "cz_mx",    "tx_mx",       "cx"};
    return reads.contains(method);
}

ServiceParam UrlEncodedParam(std::string key, std::string_view text) {
    return {std::move(key), UrlEncodeUtf8(text), true};
}

const std::string& BaseFor(std::string_view method) {
    static const std::string none;
    auto it = MethodBases().find(method);
    return it == MethodBases().end() ? none : ServerConfig::Instance().*(it->second);
}

std::string ServiceUrl(std::string_view method, std::string_view user, std::string_view password,
                       const ServiceParams& params) {
    std::string url = ServerConfig::Instance().scheme + "://";
    url += BaseFor(method);
    url += "/";
    url += method;
    url += "/username=";
    AppendEscaped(url, user);
    url += "&password=";
    AppendEscaped(url, password);
    for (const ServiceParam& param : params) {
        url += "&";
        url += param.key;
        url += "=";
        if (param.urlEncoded) {
            url += param.value;
        } else {
            AppendEscaped(url, param.value);
        }
    }
    return url;
}

void TrustServerCertificates(HttpRequest& request) {
    request.SetCaFile(ServerConfig::Instance().caFile);
}

namespace {

ServiceAnswer CallWith(HttpRequest& request, std::string_view method, const CallOptions& options,
                       std::string_view user, std::string_view password) {
    const std::string url = ServiceUrl(method, user, password, options.params);
    return options.bytes ? FetchBytes(request, url, options.timeoutMs, DeliveryOf(method))
                         : FetchAnswer(request, url, options.timeoutMs, DeliveryOf(method));
}

ServiceAnswer CallAsSession(HttpRequest& request, std::string_view method, const CallOptions& options) {
    ServiceAnswer answer;
    const std::optional<LoginCredentials> credentials = CredentialsForCall(request, method, answer.failure);
    if (credentials)
        answer = CallWith(request, method, options, credentials->userName, credentials->password);
    // A change of password that reached the server first turns a call with the old password
    // away, and nothing was booked: once the session knows the password the server holds, the
    // call goes out once more with it. A body that is not text carries no refusal to look for.
    if (credentials && !options.bytes && method != kPasswordChangeMethod && answer.Answered() &&
        ServiceReply::IsLoginRefusal(answer.text)) {
        ServiceAnswer found;
        const std::optional<LoginCredentials> now = CredentialsForCall(request, method, found.failure);
        if (!now) {
            answer = std::move(found);
        } else if (now->password != credentials->password) {
            answer = CallWith(request, method, options, now->userName, now->password);
        }
    }
    ReportCallOutcome(method, answer.failure);
    return answer;
}

// Runs a call on the caller's request object or on one of its own, waiting as the caller asked.
template <class Transfer>
ServiceAnswer Run(const CallOptions& options, const Transfer& transfer) {
    ServiceAnswer answer;
    const std::function<void()> call = [&] {
        if (options.request) {
            answer = transfer(*options.request);
            return;
        }
        HttpRequest request;
        answer = transfer(request);
    };
    if (options.wait) {
        options.wait(call);
    } else {
        call();
    }
    return answer;
}

}  // namespace

ServiceAnswer Call(std::string_view method, const CallOptions& options) {
    return Run(options, [&](HttpRequest& request) {
        if (options.typed)
            return CallWith(request, method, options, options.typed->user, options.typed->password);
        return CallAsSession(request, method, options);
    });
}

ServiceAnswer Call(const TextAddress& address, const CallOptions& options) {
    return Run(options, [&](HttpRequest& request) {
        return FetchAnswer(request, address.url, options.timeoutMs, Delivery::kMayRepeat);
    });
}

}  // namespace lz
