// Redirects that leave the origin (scheme, host, port) the caller opened: the jar's cookies
// and the server credentials stay with that origin, and a Location names the host RFC 3986
// reads in it. 127.0.0.2 is loopback too and plays the other host.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "WebSite.h"
#include "net/HttpRequest.h"

namespace lz {
namespace {

using test::LoopbackServer;
using test::RequestLog;
using test::TemporaryDataHome;

constexpr const char* kBasicUserSecret = "Basic dXNlcjpzZWNyZXQ=";

// "/start?to=..." answers 302 to the given Location; every other page logs the request and
// asks for credentials until it gets some, setting the cookie probe=1 either way.
std::function<void(httplib::Server&)> ProbeSite(RequestLog& log) {
    return [&log](httplib::Server& server) {
        server.Get("/start", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", request.get_param_value("to"));
        });
        server.Get(".*", [&log](const httplib::Request& request, httplib::Response& response) {
            log.Add(request);
            response.set_header("Set-Cookie", "probe=1; path=/");
            if (request.has_header("Authorization")) {
                response.set_content("welcome", "text/plain");
                return;
            }
            response.status = 401;
            response.set_header("WWW-Authenticate", "Basic realm=\"probe\"");
        });
    };
}

class RedirectOriginTest : public testing::Test {
protected:
    // A request in the mode that carries the cookie sid=abc and the server credentials and
    // starts at the origin, which redirects to location.
    void RequestRedirectedTo(HttpRequest& request, int mode, const std::string& location) {
        request.SetCookieMode(mode);
        request.SetCredentials("user", "secret", 0);
        request.Open("GET", origin_.Url("/start?to=" + test::WebSite::Escaped(location)));
        request.SetCookie("sid=abc");
        request.Send();
    }

    TemporaryDataHome dataHome_;
    RequestLog originLog_;
    RequestLog otherPortLog_;
    RequestLog otherHostLog_;
    LoopbackServer origin_{ProbeSite(originLog_)};
    LoopbackServer otherPort_{ProbeSite(otherPortLog_)};
    LoopbackServer otherHost_{ProbeSite(otherHostLog_), "127.0.0.2"};
};

enum class Destination { Origin, OtherPort, OtherHost };

struct HopCase {
    const char* name;
    int mode;
    Destination destination;
    int status;
    std::string cookieHeader;  // what the first request at the destination carried
    bool credentials;          // the destination got them when it asked
};

class HopTest : public RedirectOriginTest, public testing::WithParamInterface<HopCase> {
protected:
    const LoopbackServer& Server() const {
        switch (GetParam().destination) {
            case Destination::OtherPort:
                return otherPort_;
            case Destination::OtherHost:
                return otherHost_;
            case Destination::Origin:
                break;
        }
        return origin_;
    }
    const RequestLog& Log() const {
        switch (GetParam().destination) {
            case Destination::OtherPort:
                return otherPortLog_;
            case Destination::OtherHost:
                return otherHostLog_;
            case Destination::Origin:
                break;
        }
        return originLog_;
    }
};

TEST_P(HopTest, CookiesAndCredentialsStayWithTheirOrigin) {
    HttpRequest request;
    RequestRedirectedTo(request, GetParam().mode, Server().Url("/probe"));

    EXPECT_EQ(request.Status(), GetParam().status);
    const std::vector<httplib::Request> log = Log().All();
    ASSERT_FALSE(log.empty()) << "the redirect was followed";
    EXPECT_EQ(log.front().path, "/probe");
    EXPECT_EQ(log.front().get_header_value("Cookie"), GetParam().cookieHeader);
    const bool credentialsSent = log.back().get_header_value("Authorization") == kBasicUserSecret;
    EXPECT_EQ(credentialsSent, GetParam().credentials);
    if (GetParam().mode == 1) {
        EXPECT_EQ(request.JarCookie("probe"), GetParam().destination == Destination::Origin ? "1" : "")
            << "the jar takes the cookies of its own origin only";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hops, HopTest,
    testing::Values(HopCase{"TransferToOrigin", 0, Destination::Origin, 200, "sid=abc", true},
                    HopCase{"TransferToOtherPort", 0, Destination::OtherPort, 401, "", false},
                    HopCase{"TransferToOtherHost", 0, Destination::OtherHost, 401, "", false},
                    HopCase{"JarToOrigin", 1, Destination::Origin, 200, "sid=abc", true},
                    HopCase{"JarToOtherPort", 1, Destination::OtherPort, 401, "", false},
                    HopCase{"JarToOtherHost", 1, Destination::OtherHost, 401, "", false},
                    HopCase{"StoreToOrigin", 2, Destination::Origin, 200, "sid=abc", true},
                    // Stored cookies belong to a host, whatever its port.
                    HopCase{"StoreToOtherPort", 2, Destination::OtherPort, 401, "sid=abc", false},
                    HopCase{"StoreToOtherHost", 2, Destination::OtherHost, 401, "", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(RedirectOriginTest, HopBackToTheOriginCarriesTheJarAgain) {
    HttpRequest request;
    const std::string back = origin_.Url("/probe");
    RequestRedirectedTo(request, 1, otherHost_.Url("/start?to=" + test::WebSite::Escaped(back)));

    EXPECT_EQ(request.Status(), 200);
    const std::vector<httplib::Request> log = originLog_.All();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().get_header_value("Cookie"), "sid=abc");
    EXPECT_EQ(log.back().get_header_value("Authorization"), kBasicUserSecret);
}

class FragmentBeforeUserPartTest : public RedirectOriginTest, public testing::WithParamInterface<int> {};

// "#" starts the fragment, so "b#@c" names the host b, not a user "b#" of the host c.
TEST_P(FragmentBeforeUserPartTest, HopGoesToTheHostBeforeTheFragment) {
    for (const std::string& prefix : {std::string("http://"), std::string("//")}) {
        HttpRequest request;
        RequestRedirectedTo(request, GetParam(),
                            prefix + otherHost_.Authority() + "#@" + otherPort_.Authority() + "/");
        EXPECT_EQ(request.Status(), 401) << prefix;
    }
    const std::vector<httplib::Request> log = otherHostLog_.All();
    ASSERT_EQ(log.size(), 2u);
    for (const httplib::Request& hop : log) EXPECT_EQ(hop.path, "/");
    EXPECT_TRUE(otherPortLog_.All().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, FragmentBeforeUserPartTest, testing::Values(0, 1, 2),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

class LocationWithoutHostTest : public RedirectOriginTest, public testing::WithParamInterface<int> {};

// RFC 3986 reads no host in "http:///h/" (libcurl would go to h).
TEST_P(LocationWithoutHostTest, HopFailsTheRequest) {
    HttpRequest request;
    RequestRedirectedTo(request, GetParam(), "http:///" + otherHost_.Authority() + "/probe");
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.ResponseBody(), "");
    EXPECT_EQ(request.LastError(), CURLE_URL_MALFORMAT);
    EXPECT_EQ(request.RedirectCount(), 0);
    EXPECT_TRUE(otherHostLog_.All().empty());
}

INSTANTIATE_TEST_SUITE_P(OwnFollowing, LocationWithoutHostTest, testing::Values(1, 2),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

}  // namespace
}  // namespace lz
