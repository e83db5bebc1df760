// What HttpRequest puts on the wire and how it reads what comes back, against a
// loopback server: request headers, the URL as the server decodes it, status and
// body handling, and the retrying requests.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "LoopbackServer.h"
#include "encoding/Gbk.h"
#include "net/HttpRequest.h"

namespace lz {
namespace {

using test::LoopbackServer;
using test::RequestLog;

// Gives nullopt for an absent header, which differs from one sent with an empty value. A repeated
// header fails the check, but its value is still returned.
std::optional<std::string> OnlyHeader(const httplib::Request& request, const char* name) {
    if (request.get_header_value_count(name) == 0) return std::nullopt;
    EXPECT_EQ(request.get_header_value_count(name), 1u) << name << " sent more than once";
    return request.get_header_value(name);
}

struct HeaderCase {
    const char* name;
    // Runs the whole exchange on a fresh request; the url is the address of the recording handler.
    std::function<void(HttpRequest&, const std::string& url)> exchange;
    // For this and the two fields below, nullopt means that the header must not be sent at all.
    std::optional<std::string> userAgent;
    std::optional<std::string> contentType;
    std::optional<std::string> accept;
};

class RequestHeadersTest : public testing::TestWithParam<HeaderCase> {
protected:
    // Declared before the server, whose handlers write to it: members are destroyed in reverse
    // order, so the log is still there while the server shuts down.
    RequestLog log_;
    LoopbackServer server_{[this](httplib::Server& s) {
        auto record = [this](const httplib::Request& request, httplib::Response& response) {
            log_.Add(request);
            response.set_content("ok", "text/plain");
        };
        s.Get("/h", record);
        s.Post("/h", record);
    }};
};

TEST_P(RequestHeadersTest, CarriesOnlyTheHeadersAskedFor) {
    HttpRequest request;
    GetParam().exchange(request, server_.Url("/h"));
    ASSERT_EQ(request.Status(), 200);
    const auto requests = log_.All();
    // Exactly one request may arrive, so front() is the one under test and not a repeat.
    ASSERT_EQ(requests.size(), 1u);
    const httplib::Request& seen = requests.front();
    EXPECT_EQ(OnlyHeader(seen, "User-Agent"), GetParam().userAgent);
    EXPECT_EQ(OnlyHeader(seen, "Content-Type"), GetParam().contentType);
    EXPECT_EQ(OnlyHeader(seen, "Accept"), GetParam().accept);
    // libcurl adds "Expect: 100-continue" to large uploads by itself, and waits for an answer to
    // it, unless the header is suppressed.
    EXPECT_FALSE(seen.has_header("Expect"));
    EXPECT_FALSE(seen.has_header("Cookie"));
}

const std::string kUserAgent = HttpRequest::kDefaultUserAgent;
const std::string kForm = "application/x-www-form-urlencoded";

INSTANTIATE_TEST_SUITE_P(Requests, RequestHeadersTest,
                         testing::Values(HeaderCase{"GetWithDefaults",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        r.Open("GET", url);
                                                        r.Send();
                                                    },
                                                    kUserAgent, std::nullopt, std::nullopt},
                                         HeaderCase{"PostWithBody",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        r.Open("POST", url);
                                                        r.Send("a=1");
                                                    },
                                                    kUserAgent, kForm, std::nullopt},
                                         HeaderCase{"PostWithoutBody",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        // The method name may be in lower case: the request
                                                        // still reaches the POST route and gets the form
                                                        // content type, even though it has no body.
                                                        r.Open("post", url);
                                                        r.Send();
                                                    },
                                                    kUserAgent, kForm, std::nullopt},
                                         HeaderCase{"PostAfterSetContentType",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        r.Open("POST", url);
                                                        // Has to follow Open, which discards the headers set
                                                        // earlier. The caller's type replaces the form type
                                                        // and is not sent beside it.
                                                        r.SetContentType("text/plain; charset=gbk");
                                                        r.Send("a=1");
                                                    },
                                                    kUserAgent, "text/plain; charset=gbk", std::nullopt},
                                         HeaderCase{"LargePostAsksNoContinue",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        r.Open("POST", url);
                                                        r.SetContentType("application/octet-stream");
                                                        // Two MiB is large enough for libcurl to ask for a
                                                        // 100-continue if left to itself.
                                                        r.SendBytes(std::string(2 * 1024 * 1024, 'x'));
                                                    },
                                                    kUserAgent, "application/octet-stream", std::nullopt},
                                         HeaderCase{"CallerAcceptAndUserAgent",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        r.Open("GET", url);
                                                        r.SetAccept();
                                                        // Header names are matched without regard to case,
                                                        // so this replaces the default agent; a second line
                                                        // would fail the check in OnlyHeader.
                                                        r.SetHeader("user-agent", "Probe/1");
                                                        r.Send();
                                                    },
                                                    "Probe/1", std::nullopt, "*/*"},
                                         HeaderCase{"HeadersOfThePreviousRequestAreGone",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        // This request is opened but never sent. The second
                                                        // Open must drop its Accept and Content-Type, or
                                                        // they would leak into the GET.
                                                        r.Open("POST", url + "x");
                                                        r.SetAccept("text/html");
                                                        r.SetContentType("text/plain");
                                                        r.Open("GET", url);
                                                        r.Send();
                                                    },
                                                    kUserAgent, std::nullopt, std::nullopt},
                                         HeaderCase{"AutoHeadersOff",
                                                    [](HttpRequest& r, const std::string& url) {
                                                        // Set before Open and still in force after it,
                                                        // unlike the headers themselves. With it off, even a
                                                        // POST with a body goes out without agent and
                                                        // content type.
                                                        r.SetAutoHeaders(false);
                                                        r.Open("POST", url);
                                                        r.Send("a=1");
                                                    },
                                                    std::nullopt, std::nullopt, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

TEST(RequestHeadersBlockTest, HeaderBlockLinesBecomeHeadersAndLineBreaksCannotInject) {
    RequestLog log;
    LoopbackServer server([&log](httplib::Server& s) {
        s.Get("/h",
              [&log](const httplib::Request& request, httplib::Response& response) { log.Add(request); });
    });
    HttpRequest request;
    request.Open("GET", server.Url("/h"));
    // The block is split at its line breaks and blanks after the colon are dropped, so "X-One:  1"
    // arrives as "1". A line without a colon is skipped and the lines around it still count.
    request.SetHeaders("X-One:  1\r\nX-Two:2\r\nnot a header\r\n");
    // A value with a line break makes the call drop the whole header. Cutting it at the break
    // would have sent "X-Three: 3", which the checks below rule out.
    request.SetHeader("X-Three", "3\r\nX-Injected: 1");
    request.Send();
    ASSERT_EQ(log.All().size(), 1u);
    const httplib::Request seen = log.All().front();
    EXPECT_EQ(seen.get_header_value("X-One"), "1");
    EXPECT_EQ(seen.get_header_value("X-Two"), "2");
    EXPECT_FALSE(seen.has_header("X-Three"));
    EXPECT_FALSE(seen.has_header("X-Injected"));
}

TEST(CredentialsTest, ServerCredentialsAnswerTheChallenge) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/private", [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_header_value("Authorization") == "Basic dXNlcjpwdw==") {  // user:pw
                response.set_content("in", "text/plain");
                return;
            }
            response.status = 401;
            // The challenge tells the client which scheme to answer with, Basic in this case.
            response.set_header("WWW-Authenticate", "Basic realm=\"r\"");
        });
    });
    HttpRequest request;
    request.Open("GET", server.Url("/private"));
    request.Send();
    EXPECT_EQ(request.Status(), 401);
    // Set between two requests and still in force after the next Open. The same object got 401
    // without them, so the 200 below comes from the credentials alone.
    request.SetCredentials("user", "pw", 0);
    request.Open("GET", server.Url("/private"));
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBodyText(), "in");
}

TEST(CredentialsTest, ProxyCredentialsGivenWithTheProxyReachTheProxy) {
    RequestLog log;
    LoopbackServer proxy([&log](httplib::Server& s) {
        // A request through a proxy names the full URL as its target, not a path, so the route has
        // to match everything.
        s.Get(".*", [&log](const httplib::Request& request, httplib::Response& response) {
            log.Add(request);
            if (request.get_header_value("Proxy-Authorization") == "Basic dXNlcjpwdw==") {
                response.set_content("via proxy", "text/plain");
                return;
            }
            response.status = 407;
            response.set_header("Proxy-Authenticate", "Basic realm=\"p\"");
        });
    });
    HttpRequest request;
    request.SetProxy("127.0.0.1:" + std::to_string(proxy.Port()), "user", "pw");
    // Names under .invalid never resolve, so an answer of 200 can only have come through the
    // proxy.
    request.Open("GET", "http://service.invalid/x");
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBodyText(), "via proxy");
    // The number of requests is left open, since a client may first send one without credentials
    // and repeat it after the 407. The last one carries the answer.
    ASSERT_FALSE(log.All().empty());
    EXPECT_EQ(log.All().back().target, "http://service.invalid/x");
}

class WireUrlArrivalTest : public testing::Test {
protected:
    RequestLog log_;
    LoopbackServer server_{[this](httplib::Server& s) {
        // The handler only logs; the server then replies with an empty 200, which PathSeenFor
        // expects.
        s.Get(".*", [this](const httplib::Request& request, httplib::Response&) { log_.Add(request); });
    }};

    std::string PathSeenFor(const std::string& path) {
        HttpRequest request;
        request.Open("GET", server_.Url(path));
        request.Send();
        EXPECT_EQ(request.Status(), 200) << path;
        const auto requests = log_.All();
        // Returns the path as the server decoded it, so comparing it with the input tests escaping
        // and decoding as a round trip.
        return requests.empty() ? std::string() : requests.back().path;
    }
};

TEST_F(WireUrlArrivalTest, DecodingServerSeesTheBuiltText) {
    // Sent raw, "#" would start a fragment and cut off the rest, and a blank would end the target
    // in the request line. The plus sign must come back as a plus, not as a blank.
    const std::string built = "/yh_qh/username=abc&password=p w&region=上海&note=a#c-b#c+c";
    EXPECT_EQ(PathSeenFor(built), built);
}

TEST_F(WireUrlArrivalTest, PercentEscapesOfTheCallerAreNotEscapedAgain) {
    // "%61" decodes once to "a" and "%E4%B8%AD" to one Chinese character. Were the percent sign
    // escaped again, the server would see the text "%61".
    EXPECT_EQ(PathSeenFor("/sq_dx/name=%61%E4%B8%AD"), "/sq_dx/name=a中");
}

TEST_F(WireUrlArrivalTest, PrintableAsciiArrivesAsBuilt) {
    // Everything printable except "%" (an escape) and "?" (the server's query split).
    const std::string built = "/m/!\"$&'()*+,-.:;<=>@[\\]^_`{|}~";
    EXPECT_EQ(PathSeenFor(built), built);
}

TEST_F(WireUrlArrivalTest, DotSegmentsArriveAsBuilt) {
    // libcurl normally removes dot segments before sending, which would turn "/x/./y" into "/x/y"
    // and alter the user name in the path. "username=.." is no dot segment itself, as it holds
    // more than the dots.
    EXPECT_EQ(PathSeenFor("/sign/username=../x/./y"), "/sign/username=../x/./y");
}

TEST(ResponseTest, ErrorStatusKeepsItsBody) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            // Sent as GBK bytes, the encoding ResponseBodyText assumes, so the comparison below is
            // with ordinary UTF-8 text.
            response.set_content(Utf8ToGbk("成功"), "text/plain");
        });
    });
    HttpRequest request;
    request.Open("GET", server.Url("/fail"));
    request.Send();
    EXPECT_EQ(request.Status(), 500);
    EXPECT_EQ(request.StatusText(), "Internal Server Error");
    EXPECT_EQ(request.ResponseBodyText(), "成功");
    // An error status is a complete answer, not a transport failure: the body stays readable and
    // no transport error is reported.
    EXPECT_EQ(request.LastError(), 0);
}

TEST(ResponseTest, HeadersOfTheResponseAreReadable) {
    LoopbackServer server([](httplib::Server& s) {
        s.Get("/h", [](const httplib::Request&, httplib::Response& response) {
            // The blanks around the value are trimmed when it is read, and the lookup below uses
            // another letter case than the one sent.
            response.set_header("X-Answer", " 42 ");
            response.set_content("ok", "text/plain");
        });
    });
    HttpRequest request;
    request.Open("GET", server.Url("/h"));
    request.Send();
    EXPECT_EQ(request.GetResponseHeader("x-answer"), "42");
    EXPECT_EQ(request.GetResponseHeader("Content-Type"), "text/plain");
    EXPECT_NE(request.GetAllResponseHeaders().find("Content-Length: 2\r\n"), std::string::npos);
    // The block holds header lines only, each ended by CR LF; the status line is left out.
    EXPECT_EQ(request.GetAllResponseHeaders().find("HTTP/"), std::string::npos);
}

struct BodyCase {
    const char* name;
    std::string bytes;
    std::string contentType;
    std::string bodyText;  // taken as GBK
    std::string text;      // by the declared charset
    std::string utf8Text;  // taken as UTF-8
};

class ResponseBodyTest : public testing::TestWithParam<BodyCase> {};

TEST_P(ResponseBodyTest, DecodesTheBodyEachWay) {
    const BodyCase& c = GetParam();
    LoopbackServer server([&c](httplib::Server& s) {
        s.Get("/b", [&c](const httplib::Request&, httplib::Response& response) {
            // The content type goes out exactly as the case gives it, since a charset in it
            // decides what ResponseText does.
            response.set_content(c.bytes, c.contentType.c_str());
        });
    });
    HttpRequest request;
    request.Open("GET", server.Url("/b"));
    request.Send();
    ASSERT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBody(), c.bytes);
    EXPECT_EQ(request.ResponseBodyText(), c.bodyText);
    EXPECT_EQ(request.ResponseText(), c.text);
    EXPECT_EQ(request.ResponseUtf8Text(), c.utf8Text);
}

// Two characters of two bytes each; the POST test below expects the same four bytes on the wire.
const std::string kGbkShanghai = "\xC9\xCF\xBA\xA3";  // 上海 in GBK
// The character U+FFFD in UTF-8, which stands in for bytes that can't be decoded.
const std::string kReplacement = "\xEF\xBF\xBD";

// Read as UTF-8, C9 CF BA A3 gives a replacement for C9, which lacks its second byte, the valid
// pair CF BA, and a replacement for the lone A3. The six UTF-8 bytes of the second case pair up
// into three GBK characters. 0x81 opens a GBK pair that never ends. Without a charset,
// ResponseText decodes as GBK.
INSTANTIATE_TEST_SUITE_P(Bodies, ResponseBodyTest,
                         testing::Values(BodyCase{"GbkWithoutCharset", kGbkShanghai + "|1", "text/plain",
                                                  "上海|1", "上海|1",
                                                  kReplacement + "\xCF\xBA" + kReplacement + "|1"},
                                         BodyCase{"Utf8Declared", "上海", "text/html; charset=\"UTF-8\"",
                                                  "涓婃捣", "上海", "上海"},
                                         BodyCase{"InvalidGbk", "ok\x81", "text/plain", "ok" + kReplacement,
                                                  "ok" + kReplacement, "ok" + kReplacement},
                                         BodyCase{"Empty", "", "text/plain", "", "", ""}),
                         [](const auto& info) { return info.param.name; });

struct RetryCase {
    const char* name;
    int status;
    // The number of requests the server must see, the first one included.
    int attempts;
    bool result;
};

class RetryTest : public testing::TestWithParam<RetryCase> {
protected:
    // Atomic because the handler counts on a server thread while the test reads the value on its
    // own.
    std::atomic<int> hits_ = 0;
    RequestLog log_;
    LoopbackServer server_{[this](httplib::Server& s) {
        auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            ++hits_;
            log_.Add(request);
            response.status = GetParam().status;
            response.set_content("x", "text/plain");
        };
        s.Get("/r", answer);
        s.Post("/r", answer);
    }};
};

TEST_P(RetryTest, GetRepeatsOnlyOnGatewayTimeoutAndProxyAuthentication) {
    HttpRequest request;
    // The call returns only after its last attempt, so the count below is final.
    EXPECT_EQ(request.GetWithRetry(server_.Url("/r")), GetParam().result);
    EXPECT_EQ(hits_, GetParam().attempts);
}

TEST_P(RetryTest, PostRepeatsTheSameTextBodyInGbk) {
    HttpRequest request;
    // The text is given in UTF-8 and sent in GBK, so the two characters shrink from six bytes to
    // four. Checking every attempt shows that the body is neither lost nor converted twice on a
    // repeat.
    EXPECT_EQ(request.PostWithRetry(server_.Url("/r"), "region=上海"), GetParam().result);
    const auto requests = log_.All();
    ASSERT_EQ(static_cast<int>(requests.size()), GetParam().attempts);
    for (const auto& seen : requests) EXPECT_EQ(seen.body, "region=" + kGbkShanghai);
}

// 504 and 407 are tried five times by default and then reported as failure; 404 and 500 fail at
// the first answer. 301 and 302 count as success, and with no Location there is nowhere to go on
// to, so one request is enough.
INSTANTIATE_TEST_SUITE_P(Statuses, RetryTest,
                         testing::Values(RetryCase{"GatewayTimeout", 504, 5, false},
                                         RetryCase{"ProxyAuthentication", 407, 5, false},
                                         RetryCase{"NotFound", 404, 1, false},
                                         RetryCase{"ServerError", 500, 1, false},
                                         RetryCase{"Ok", 200, 1, true},
                                         RetryCase{"MovedWithoutLocation", 301, 1, true},
                                         RetryCase{"FoundWithoutLocation", 302, 1, true}),
                         [](const auto& info) { return info.param.name; });

TEST(RetryOptionsTest, HeadersCookieAndAttemptsGoIntoEveryAttempt) {
    RequestLog log;
    LoopbackServer server([&log](httplib::Server& s) {
        s.Get("/r", [&log](const httplib::Request& request, httplib::Response& response) {
            log.Add(request);
            response.status = 504;
        });
    });
    HttpRequest request;
    // The last argument replaces the default of five attempts. Since Open drops earlier headers,
    // the cookie and the header block have to be set again for each attempt, which is why all
    // three requests are checked.
    EXPECT_FALSE(request.GetWithRetry(server.Url("/r"), "a=1; b=2", "X-Try: yes", std::nullopt, 3));
    const auto requests = log.All();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& seen : requests) {
        EXPECT_EQ(seen.get_header_value("Cookie"), "a=1; b=2");
        EXPECT_EQ(seen.get_header_value("X-Try"), "yes");
    }
}

TEST(RetryOptionsTest, PostBytesSendsTheBytesUnchanged) {
    RequestLog log;
    LoopbackServer server([&log](httplib::Server& s) {
        s.Post("/r", [&log](const httplib::Request& request, httplib::Response&) { log.Add(request); });
    });
    // The length is given because the data starts with a NUL, where a plain literal would end at
    // once. The last three bytes form a valid UTF-8 character that PostWithRetry would turn into
    // GBK, so their arrival unchanged shows that no conversion took place.
    const std::string bytes("\x00\xFF\xE4\xB8\xAD", 5);
    HttpRequest request;
    EXPECT_TRUE(request.PostBytesWithRetry(server.Url("/r"), bytes));
    ASSERT_EQ(log.All().size(), 1u);
    EXPECT_EQ(log.All().front().body, bytes);
}

}  // namespace
}  // namespace lz
