// Redirects that HttpRequest follows itself in cookie modes 1 and 2: hop by hop, every hop
// a GET without body that carries the cookies of the hops before it, at most 20 hops.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "WebSite.h"
#include "net/HttpRequest.h"

namespace lz {
namespace {

using test::TemporaryDataHome;
using test::WebSite;

// Each test configures an HttpRequest, opens a path on a local site, sends it and then checks two
// sides: what the request object reports and what the site logged. The log is needed because one
// Send can cause up to 21 requests, while the object shows just the response it ended with. The
// fixture owns the site, and GoogleTest builds a new fixture for every test, so request counts
// cover one test only. Query parameters steer the site: left is the number of hops still to go, to
// the Location, status the response code and c a cookie to set.
class OwnRedirectTest : public testing::Test {
protected:
    // The Cookie header of every logged request, its cookies in name order (the store
    // sends them in libcurl's order, the jar in the order they came).
    std::vector<std::string> LoggedCookieHeaders() const {
        std::vector<std::string> headers;
        for (const sim::LoggedRequest& entry : site_.Requests()) {
            std::vector<std::string> cookies;
            std::stringstream pieces(entry.cookieHeader);
            // A header "hop3=3; hop2=2" splits into "hop3=3" and " hop2=2". An empty header gives
            // no pieces at all, so a request without cookies ends up as "" in the result and still
            // keeps its place in the list.
            for (std::string piece; std::getline(pieces, piece, ';');) {
                // The blank after each semicolon has to go before sorting, or " hop2=2" would sort
                // ahead of every piece without one and would not match the expected text.
                piece.erase(0, piece.find_first_not_of(' '));
                cookies.push_back(piece);
            }
            std::sort(cookies.begin(), cookies.end());
            std::string sorted;
            for (const std::string& cookie : cookies) sorted += (sorted.empty() ? "" : "; ") + cookie;
            headers.push_back(sorted);
        }
        return headers;
    }

    // Declared before site_, so it is in place before the site starts and is destroyed after it.
    TemporaryDataHome dataHome_;
    WebSite site_;
};

// The parameter is the cookie mode; both modes must give the same list of headers.
class ChainInEachModeTest : public OwnRedirectTest, public testing::WithParamInterface<int> {};

TEST_P(ChainInEachModeTest, EveryHopCarriesTheCookiesOfTheHopsBefore) {
    HttpRequest request;
    request.SetCookieMode(GetParam());
    request.Open("GET", site_.Url("/redirect_chain?left=3"));
    request.Send();

    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.ResponseBodyText(), "chain end");
    EXPECT_EQ(request.Url(), site_.Url("/redirect_chain?left=0"));
    // Hops that the object follows itself are not counted here: three were made and the count is
    // still 0.
    EXPECT_EQ(request.RedirectCount(), 0);
    // The requests are left=3, 2, 1 and 0. The response to left=3 sets hop3=3, which the second
    // request sends; the next adds hop2=2, and so on. The first request has nothing to send yet.
    const std::vector<std::string> expected = {"", "hop3=3", "hop2=2; hop3=3", "hop1=1; hop2=2; hop3=3"};
    EXPECT_EQ(LoggedCookieHeaders(), expected);
    for (const sim::LoggedRequest& entry : site_.Requests()) EXPECT_EQ(entry.httpMethod, "GET");
}

INSTANTIATE_TEST_SUITE_P(Modes, ChainInEachModeTest, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Jar" : "Store"; });

struct FormCase {
    const char* name;
    std::string target;  // the first request; {site} stands for "127.0.0.1:<port>"
    std::string finalTarget;
    // Counts the first request too: a chain from left=2 logs left=2, 1 and 0, which makes 3.
    int requests;
};

class LocationFormTest : public OwnRedirectTest, public testing::WithParamInterface<FormCase> {
protected:
    std::string WithSite(std::string text) const {
        const std::string site = "127.0.0.1:" + std::to_string(site_.Port());
        // The search restarts at the beginning after each replacement. It ends because the
        // inserted address does not itself contain the placeholder, whose length is the 6 in the
        // replace call.
        for (size_t at = text.find("{site}"); at != std::string::npos; at = text.find("{site}"))
            text.replace(at, 6, site);
        return text;
    }
};

TEST_P(LocationFormTest, EveryFormOfLocationLeadsToThePage) {
    HttpRequest request;
    request.SetCookieMode(1);
    request.Open("GET", site_.Url(WithSite(GetParam().target)));
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    const std::vector<sim::LoggedRequest> log = site_.Requests();
    // A fatal check, because back() on an empty log would be undefined.
    ASSERT_EQ(log.size(), static_cast<size_t>(GetParam().requests));
    // rawPath includes the query, so the chain cases also prove that the parameters survived each
    // hop.
    EXPECT_EQ(log.back().rawPath, WithSite(GetParam().finalTarget));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LocationFormTest,
    testing::Values(
        FormCase{"Relative", "/redirect_chain?left=2", "/redirect_chain?left=0", 3},
        FormCase{"AbsolutePath", "/redirect_chain?left=2&form=path", "/redirect_chain?left=0&form=path", 3},
        FormCase{"AbsoluteUrl", "/redirect_chain?left=2&form=absolute",
                 "/redirect_chain?left=0&form=absolute", 3},
        FormCase{"SchemeRelative", "/redirect?to=%2F%2F{site}%2Fecho_cookie", "/echo_cookie", 2},
        FormCase{"SeeOther", "/redirect?status=303&to=echo_cookie", "/echo_cookie", 2},
        FormCase{"PermanentWithBlanks", "/redirect?status=308&to=%20%20echo_cookie%20", "/echo_cookie", 2}),
    [](const auto& info) { return info.param.name; });

// The requests run from left=25 down to left=5: the first one plus 20 hops. The response to left=5
// names left=4 as its target, but that hop would be the 21st and is not made.
TEST_F(OwnRedirectTest, TwentyOneHopsStopWithTheTwentyFirstResponse) {
    HttpRequest request;
    request.SetCookieMode(1);
    request.Open("GET", site_.Url("/redirect_chain?left=25"));
    request.Send();

    EXPECT_EQ(site_.Requests().size(), 21u);
    // Reaching the limit is not reported as a failure; the caller gets the last redirect response
    // as it came.
    EXPECT_EQ(request.Status(), 302);
    EXPECT_EQ(request.Url(), site_.Url("/redirect_chain?left=5"));
    EXPECT_EQ(request.RedirectLocation(false), "redirect_chain?left=4");
    EXPECT_EQ(request.RedirectCount(), 0);
    EXPECT_EQ(request.JarCookie("hop5"), "5") << "the cookies of the last response are in the jar";

    // The count starts afresh: the next chain is followed in full.
    site_.ClearRequests();
    // Four requests, left=3 to left=0, on the same object. If the 20 hops of the first Send still
    // counted, this chain would stop at its first response with 302.
    request.Open("GET", site_.Url("/redirect_chain?left=3"));
    request.Send();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(site_.Requests().size(), 4u);
}

TEST_F(OwnRedirectTest, LoopEndsQuietlyAfterTwentyHops) {
    HttpRequest request;
    request.SetCookieMode(2);
    request.Open("GET", site_.Url("/redirect_loop"));
    request.Send();
    // The page redirects to itself, so nothing but the hop limit ends this: one request plus 20
    // hops.
    EXPECT_EQ(site_.Requests().size(), 21u);
    EXPECT_EQ(request.Status(), 302);
    // No error is set, in contrast to the transfer's own following in mode 0, where too many
    // redirects make the request fail.
    EXPECT_EQ(request.LastError(), 0);
}

// HTTP asks clients to repeat the method and body after a 307. The object's own following does
// not: it switches to GET whatever the redirect status.
TEST_F(OwnRedirectTest, RedirectedPostContinuesAsGetWithoutBody) {
    HttpRequest request;
    request.SetCookieMode(1);
    request.Open("POST", site_.Url("/redirect?status=307&to=echo_cookie&c=posted%3D1"));
    request.Send(std::string("user=a&pass=b"));

    EXPECT_EQ(request.Status(), 200);
    // The target echoes the cookies it received, so this body shows that the cookie set by the
    // response to the POST was already sent with the GET.
    EXPECT_EQ(request.ResponseBodyText(), "posted=1");
    const std::vector<sim::LoggedRequest> log = site_.Requests();
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].httpMethod, "POST");
    EXPECT_EQ(log[0].body, "user=a&pass=b");
    EXPECT_EQ(log[1].httpMethod, "GET");
    EXPECT_EQ(log[1].body, "");
    EXPECT_EQ(log[1].rawPath, "/echo_cookie");
}

struct StopCase {
    const char* name;
    std::string target;
    bool followRedirects;
    int status;
};

// One request in every case: the first response is also the final one.
class NotFollowedTest : public OwnRedirectTest, public testing::WithParamInterface<StopCase> {};

TEST_P(NotFollowedTest, ResponseStaysAndItsCookiesAreKept) {
    HttpRequest request;
    request.SetCookieMode(1);
    request.SetFollowRedirects(GetParam().followRedirects);
    request.Open("GET", site_.Url(GetParam().target));
    request.Send();
    EXPECT_EQ(site_.Requests().size(), 1u);
    EXPECT_EQ(request.Status(), GetParam().status);
    // Cookies are taken from a response whether or not its redirect is followed.
    EXPECT_EQ(request.JarCookie("seen"), "1");
    EXPECT_EQ(request.RedirectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotFollowedTest,
    testing::Values(
        StopCase{"FollowingOff", "/redirect?to=echo_cookie&c=seen%3D1", false, 302},
        StopCase{"OtherScheme", "/redirect?to=file%3A%2F%2F%2Fetc%2Fpasswd&c=seen%3D1", true, 302},
        StopCase{"JavascriptScheme", "/redirect?to=javascript%3Aalert(1)&c=seen%3D1", true, 302},
        StopCase{"EmptyLocation", "/redirect?to=&c=seen%3D1", true, 302},
        StopCase{"CreatedWithLocation", "/redirect?status=201&to=echo_cookie&c=seen%3D1", true, 201}),
    [](const auto& info) { return info.param.name; });

struct SwitchCase {
    const char* name;
    // Runs before Open, so the settings must survive Open to have an effect.
    std::function<void(HttpRequest&)> configure;
    size_t requests;
    int status;
    std::string lastCookieHeader;
};

class SwitchTest : public OwnRedirectTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, CookieModeFollowRedirectsAndOptionSixDecideWhoFollows) {
    HttpRequest request;
    GetParam().configure(request);
    request.Open("GET", site_.Url("/redirect_chain?left=2"));
    request.Send();
    EXPECT_EQ(site_.Requests().size(), GetParam().requests);
    EXPECT_EQ(request.Status(), GetParam().status);
    // The raw header is compared, unsorted: the jar sends hop2 before hop1 because it came first.
    // The cookies also tell who followed, since the transfer's own following sends none.
    EXPECT_EQ(site_.Requests().back().cookieHeader, GetParam().lastCookieHeader);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest,
                         testing::Values(SwitchCase{"JarFollowsItself",
                                                    [](HttpRequest& r) { r.SetCookieMode(1); }, 3, 200,
                                                    "hop2=2; hop1=1"},
                                         SwitchCase{"OptionSixOneKeepsOwnFollowing",
                                                    [](HttpRequest& r) {
                                                        r.SetCookieMode(1);
                                                        // Writing "1" does not hand the redirects to the
                                                        // transfer; the cookies in the last request show
                                                        // that the object still follows.
                                                        r.Option(HttpRequest::kOptionEnableRedirects, "1");
                                                    },
                                                    3, 200, "hop2=2; hop1=1"},
                                         SwitchCase{"OptionSixZeroStopsFollowing",
                                                    [](HttpRequest& r) {
                                                        r.SetCookieMode(1);
                                                        // Writing "0" turns off the object's own following
                                                        // as well, so the first 302 stays.
                                                        r.Option(HttpRequest::kOptionEnableRedirects, "0");
                                                    },
                                                    1, 302, ""},
                                         SwitchCase{"FollowingOffBeforeTheMode",
                                                    [](HttpRequest& r) {
                                                        r.SetFollowRedirects(false);
                                                        // Turning on a cookie mode must not bring back
                                                        // following that was switched off earlier.
                                                        r.SetCookieMode(2);
                                                    },
                                                    1, 302, ""},
                                         SwitchCase{"ModeOffAgainLetsTheTransferFollowWithoutCookies",
                                                    [](HttpRequest& r) {
                                                        r.SetCookieMode(1);
                                                        // Back in mode 0 the transfer follows: again 3
                                                        // requests and status 200, but without a Cookie
                                                        // header.
                                                        r.SetCookieMode(0);
                                                    },
                                                    3, 200, ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OwnRedirectTest, RedirectLocationIsReadInModeZeroWithoutFollowing) {
    HttpRequest request;
    // With following on, the final response would replace the redirect and its Location.
    request.SetFollowRedirects(false);
    request.Open("GET", site_.Url("/redirect?to=next%3Fa%3D1"));
    request.Send();
    EXPECT_EQ(request.Status(), 302);
    EXPECT_EQ(request.RedirectLocation(false), "next?a=1");
    // The argument true resolves the Location against the request URL: "next?a=1" replaces the
    // last path segment of "/redirect", giving "/next?a=1".
    EXPECT_EQ(request.RedirectLocation(true), site_.Url("/next?a=1"));
}

}  // namespace
}  // namespace lz
