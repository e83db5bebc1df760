#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lz {

class HttpRequest;

// One extra key of a method. The value is the text as the user or the workflow has it;
// the path carries it escaped, so the server gets back exactly this text.
struct ServiceParam {
    std::string key;
    std::string value;
    // The value is already a UrlEncodeUtf8 result and goes into the path as it is.
    bool urlEncoded = false;
};

// A key whose value the method sends through UrlEncodeUtf8.
ServiceParam UrlEncodedParam(std::string key, std::string_view text);

// Extra keys of a method, in the order they go into the path.
using ServiceParams = std::vector<ServiceParam>;

// The base address (from ServerConfig) that serves a method. Every method has exactly
// one; an unknown method gives the empty text.
const std::string& BaseFor(std::string_view method);

// "http://" + base + "/" + method + "/username=" + user + "&password=" + password, then
// "&key=value" for every parameter. Each value (user name and password included) is
// percent-escaped on its own for the bytes that would change the path's meaning ("&",
// "=", "?", "%", "#", "+", space, control characters, and non-ASCII as UTF-8), except a
// UrlEncodeUtf8 result; a server that splits on "&" and then decodes each value gets back
// exactly the texts given.
std::string ServiceUrl(std::string_view method, std::string_view user, std::string_view password,
                       const ServiceParams& params = {});

// The longest reply a service method can need, with room to spare: the whole catalogue of
// 20,000 projects is about 1 MB.
inline constexpr size_t kMaxServiceReplyBytes = size_t{8} << 20;

// The time-out of each phase of a call (name resolution, connect, send, receive).
inline constexpr int kServiceTimeoutMs = 15000;

// One GET with the service time-outs (15000 ms each), the reply body taken as GBK. The
// connection stays open for the next call of the same thread to the same server.
// A transport failure gives the empty text, and so does a reply longer than
// kMaxServiceReplyBytes: no method's answer is that long, and decoding, cutting and
// showing it would only stall the program.
std::string FetchText(HttpRequest& request, const std::string& url);

// How a service call ended when the server gave no answer of its own. A refusal text is an
// answer: only a call that never got one fails.
enum class CallFailure {
    kNone,         // the server answered
    kUnreachable,  // no connection to the server
    kNoAnswer,     // no whole answer within the time-outs
    kBrokenReply,  // an answer no method gives: cut off, an HTTP error status, oversized
};

// A service call's reply text and whether the server gave it.
struct ServiceAnswer {
    std::string text;
    CallFailure failure = CallFailure::kNone;

    bool Answered() const { return failure == CallFailure::kNone; }
};

// The service call with the logged-in user's credentials, and how it ended; a method that
// must answer sooner gives a shorter time-out. Every call of the logged-in user
// (ServiceCall and ServiceCallBytes too) is told to the observers of service/CallOutcomes.h;
// the calls of login and registration are not.
ServiceAnswer ServiceCallAnswer(HttpRequest& request, std::string_view method,
                                const ServiceParams& params = {}, int timeoutMs = kServiceTimeoutMs);

// The service call with the logged-in user's credentials.
std::string ServiceCall(HttpRequest& request, std::string_view method, const ServiceParams& params = {});

// The service call with credentials that are being typed (login, registration).
std::string ServiceCallAs(HttpRequest& request, std::string_view method, std::string_view user,
                          std::string_view password, const ServiceParams& params = {});
// The same, and how it ended.
ServiceAnswer ServiceCallAsAnswer(HttpRequest& request, std::string_view method, std::string_view user,
                                  std::string_view password, const ServiceParams& params = {});

// The service call with the logged-in user's credentials whose reply is not text (an
// image): the body bytes as they came. A transport failure gives no bytes.
std::string ServiceCallBytes(HttpRequest& request, std::string_view method, const ServiceParams& params = {});

}  // namespace lz
