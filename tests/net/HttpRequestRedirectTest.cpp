// Redirects that the transfer follows by itself, and where it stops. (The hop-by-hop
// following of the cookie modes has tests of its own.)
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LoopbackServer.h"
#include "net/HttpRequest.h"

namespace lz {
namespace {

using test::LoopbackServer;

// A loopback server offers one redirect that arrives, one that leads back to itself and one that
// points to a file URL, and each test sends a single request into one of them. The routes are
// registered before the server starts to listen, so they are in place for the first request. In
// mode 0 the transfer follows inside one Send and the caller sees just the outcome: the final page
// or a failure with status 0.
class RedirectTest : public testing::Test {
protected:
    LoopbackServer server_{[](httplib::Server& s) {
        s.Get("/from",
              [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/to"); });
        s.Get("/to", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("arrived", "text/plain");
        });
        s.Get("/loop",
              [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        s.Get("/file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
    }};
};

struct RedirectCase {
    const char* name;
    std::function<void(HttpRequest&)> configure;
    int status;
    std::string body;
};

// Every case opens the same page, so the settings alone decide between the final page and the bare
// 302, whose body is empty.
class RedirectSettingTest : public RedirectTest, public testing::WithParamInterface<RedirectCase> {};

TEST_P(RedirectSettingTest, TransferFollowsOnlyWhileAllowed) {
    HttpRequest request;
    GetParam().configure(request);
    request.Open("GET", server_.Url("/from"));
    request.Send();
    EXPECT_EQ(request.Status(), GetParam().status);
    EXPECT_EQ(request.ResponseBodyText(), GetParam().body);
}

// The CookieMode case has the same result as Default although a different part does the following,
// so it guards the outcome and not the mechanism.
INSTANTIATE_TEST_SUITE_P(
    Settings, RedirectSettingTest,
    testing::Values(
        RedirectCase{"Default", [](HttpRequest&) {}, 200, "arrived"},
        RedirectCase{"FollowingOff", [](HttpRequest& r) { r.SetFollowRedirects(false); }, 302, ""},
        RedirectCase{"OptionSixZero",
                     [](HttpRequest& r) { r.Option(HttpRequest::kOptionEnableRedirects, "0"); }, 302, ""},
        // The transfer stays put; the object follows the hop itself.
        RedirectCase{"CookieMode", [](HttpRequest& r) { r.SetCookieMode(1); }, 200, "arrived"},
        RedirectCase{"CookieModeFollowingOff",
                     [](HttpRequest& r) {
                         r.SetCookieMode(1);
                         // The order is the reverse of switching off before the mode; a switch set
                         // while a cookie mode is on must stop the object's own following too.
                         r.SetFollowRedirects(false);
                     },
                     302, ""},
        RedirectCase{"CookieModeOffAgain",
                     [](HttpRequest& r) {
                         r.SetCookieMode(1);
                         // Leaving the cookie mode must give following back to the transfer, or
                         // the 302 would stay.
                         r.SetCookieMode(0);
                     },
                     200, "arrived"}),
    [](const auto& info) { return info.param.name; });

TEST_F(RedirectTest, EndlessChainFailsAfterTheLimit) {
    HttpRequest request;
    request.Open("GET", server_.Url("/loop"));
    request.Send();
    // The failed transfer leaves neither status nor body; the last 302 is not handed out.
    // LastError carries libcurl's code for the cause.
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.ResponseBody(), "");
    EXPECT_EQ(request.LastError(), CURLE_TOO_MANY_REDIRECTS);
}

TEST_F(RedirectTest, RedirectToAnotherSchemeIsRefused) {
    HttpRequest request;
    request.Open("GET", server_.Url("/file"));
    request.Send();
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.ResponseBody(), "");
    // Any error will do here: what matters is that the file is not read and that the refusal
    // counts as a failure, not as a 302 response.
    EXPECT_NE(request.LastError(), 0);
}

}  // namespace
}  // namespace lz
