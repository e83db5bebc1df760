#pragma once

#include <cstddef>
#include <functional>
#include <optional>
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

// True for a method that only reads what the server holds, so that it may arrive twice.
// Every other method, an unknown one too, changes something there: its call goes out on a
// connection of its own and reaches the server at most once.
bool MethodOnlyReads(std::string_view method);

// ServerConfig's scheme + "://" + base + "/" + method + "/username=" + user + "&password=" +
// password, then "&key=value" for every parameter. Each value (user name and password included) is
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

// Trusts over https what ServerConfig says: its CA file alone, or the system's store. The
// same for every server the client talks to (platform, update server, number segments).
void TrustServerCertificates(HttpRequest& request);

// How a service call ended when the server gave no answer of its own. A refusal text is an
// answer: only a call that never got one fails.
enum class CallFailure {
    kNone,         // the server answered
    kUnreachable,  // no connection to the server
    kNoAnswer,     // no whole answer within the time-outs
    kBrokenReply,  // an answer no method gives: cut off, an HTTP error status, oversized
    // over https, the server's certificate failed the check: nothing of the call was sent
    kBadCertificate,
};

// A service call's reply text and whether the server gave it.
struct ServiceAnswer {
    std::string text;
    CallFailure failure = CallFailure::kNone;

    bool Answered() const { return failure == CallFailure::kNone; }
};

// Credentials that are being typed (login, registration), in place of the logged-in user's.
struct TypedCredentials {
    std::string_view user;
    std::string_view password;
};

// How a caller on the window thread waits for a call without freezing the window: it runs
// the call and returns when the call has ended (ui::WithoutFreezing is the one the windows use).
using CallWait = void (*)(const std::function<void()>& call);

// How one call goes out. Every field has the value most calls need.
struct CallOptions {
    // The method's extra keys, in the order they go into the path.
    ServiceParams params;
    // The time-out of each phase of the transfer; a method that must answer sooner gives less.
    int timeoutMs = kServiceTimeoutMs;
    // Typed credentials instead of the session's. Such a call is not told to the observers
    // of service/CallOutcomes.h and does not wait for a change of password.
    std::optional<TypedCredentials> typed;
    // The reply is not text (an image): the body bytes as they came, an error status's too.
    bool bytes = false;
    // A request object the calling thread keeps for its calls, so a read may reuse the
    // connection the last one left open. Without one the call makes its own, on the thread
    // that does the transfer: a request object never changes threads, so a worker's own
    // request goes without a wait.
    HttpRequest* request = nullptr;
    // For a call made on the window thread; none runs the call on the calling thread.
    CallWait wait = nullptr;
};

// Calls a method of the platform and gives its answer: the reply text and how the call ended.
// A transport failure gives the empty text, and so does a reply longer than
// kMaxServiceReplyBytes: no method's answer is that long, and decoding, cutting and showing it
// would only stall the program. Every call with the session's credentials is told to the
// observers of service/CallOutcomes.h.
ServiceAnswer Call(std::string_view method, const CallOptions& options = {});

// A text that is not a method's (the update server's version file), at a whole address.
struct TextAddress {
    std::string url;
};

// Reads the text at an address the same way: no credentials, told to no observer, and it may
// arrive twice, so the connection stays open for the next call of the same thread to that server.
// Of the options, the time-out, the request object and the wait count.
ServiceAnswer Call(const TextAddress& address, const CallOptions& options = {});

}  // namespace lz
