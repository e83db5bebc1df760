// Cookie mode 1 against the simulator's web site: the own jar takes the cookies of every
// response and sends them with the next request; callers read and edit it as one text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "WebSite.h"
#include "net/HttpRequest.h"

namespace lz {
namespace {

using test::WebSite;

// Each test starts with its own WebSite and so with an empty request log. That is why the tests
// can index the log from zero or expect exact sizes such as 2.
class CookieJarTest : public testing::Test {
protected:
    // GET of url in the request's current mode; the page text.
    static std::string Get(HttpRequest& request, const std::string& url, bool keepRemoved = true) {
        request.Open("GET", url);
        request.Send(std::nullopt, keepRemoved);
        // A non-fatal check, since a fatal gtest assertion can't be used in a function that
        // returns a value. The page text comes back even after a failure.
        EXPECT_EQ(request.Status(), 200) << url;
        return request.ResponseBodyText();
    }

    WebSite site_;
};

struct MergeCase {
    const char* name;
    std::string jar;
    std::vector<std::string> setCookieLines;
    // Decides what a "deleted" or empty value in a response does to a cookie already in the jar.
    // True leaves the old pair; false drops the cookie for "deleted" and writes "a=" for an empty
    // value.
    bool keepRemoved;
    std::string expected;
};

class ResponseMergeTest : public CookieJarTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(ResponseMergeTest, ResponseCookiesReachTheJarAndTheNextRequest) {
    HttpRequest request;
    request.SetCookieMode(1);
    // With an argument, CookieJar replaces the whole jar; without one, it reads the jar.
    request.CookieJar(GetParam().jar);

    std::string query;
    // Each Set-Cookie line travels as its own c parameter, in order. Escaping keeps characters
    // such as ";" and "=" inside a line from being read as part of the query.
    for (const std::string& line : GetParam().setCookieLines)
        query += (query.empty() ? "?c=" : "&c=") + WebSite::Escaped(line);
    Get(request, site_.Url("/set_cookie" + query), GetParam().keepRemoved);
    EXPECT_EQ(request.CookieJar(), GetParam().expected);
    // The reported length is larger than the text: by 4 for a filled jar, by 2 for an empty one.
    // "a=2" has 3 characters and gives 7.
    const size_t framing = GetParam().expected.empty() ? 2 : 4;
    EXPECT_EQ(request.CookieJarLength(), static_cast<int>(GetParam().expected.size() + framing));

    EXPECT_EQ(Get(request, site_.Url("/echo_cookie")), GetParam().expected);
    const std::vector<sim::LoggedRequest> log = site_.Requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].cookieHeader, GetParam().jar) << "the jar went out with the first request";
}

// A replaced cookie keeps its position: x=1, y=2, x=3 gives "x=3; y=2". Lines without "=" in front
// of the first ";" are skipped, while a lone "=" has one and stays as a pair with empty name and
// value.
INSTANTIATE_TEST_SUITE_P(
    Responses, ResponseMergeTest,
    testing::Values(
        MergeCase{"ReplacedWithPathAttribute", "a=1", {"a=2; path=/"}, true, "a=2"},
        MergeCase{"ReplacedKeepsItsPlace", "a=1; z=0", {"a=2; path=/"}, true, "a=2; z=0"},
        MergeCase{"NewCookieAppended", "a=1", {"b=3"}, true, "a=1; b=3"},
        MergeCase{"RemovedWithoutKeep",
                  "a=1; b=2",
                  {"a=deleted; expires=Thu, 01 Jan 1970 00:00:00 GMT"},
                  false,
                  "b=2"},
        MergeCase{"RemovalKept",
                  "a=1; b=2",
                  {"a=deleted; expires=Thu, 01 Jan 1970 00:00:00 GMT"},
                  true,
                  "a=1; b=2"},
        MergeCase{"RemovalInCapitals", "a=1; b=2", {"b=DELETED"}, false, "a=1"},
        MergeCase{"EmptyValueKept", "a=1", {"a=; path=/"}, true, "a=1"},
        MergeCase{"EmptyValueWritten", "a=1", {"a=; path=/"}, false, "a="},
        MergeCase{"HeaderOrder", "", {"x=1", "y=2", "x=3"}, true, "x=3; y=2"},
        MergeCase{"MalformedLinesSkipped", "a=1", {"novalue", "; path=/", "=", "c=3"}, true, "a=1; =; c=3"},
        MergeCase{"LongerNameIsAnotherCookie", "ab=1", {"a=2"}, true, "ab=1; a=2"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CookieJarTest, ResponseCookiesAreReadInEveryMode) {
    HttpRequest request;
    // No mode is set here, so this runs in mode 0. The joined text leaves out "gone=deleted",
    // which can still be asked for by name, and shows a cookie without a value as its bare name.
    Get(request, site_.SetCookieUrl({"a=1; path=/", "gone=deleted", "b=2", "flag; HttpOnly"}));
    EXPECT_EQ(request.ResponseCookies(), "a=1; b=2; flag");
    EXPECT_EQ(request.ResponseCookie("b"), "2");
    EXPECT_EQ(request.ResponseCookie("gone"), "deleted");
    EXPECT_EQ(request.ResponseCookie("missing"), "");

    // Mode 0 keeps nothing: the next request goes out without cookies.
    Get(request, site_.Url("/echo_cookie"));
    EXPECT_EQ(request.ResponseCookies(), "");
    EXPECT_EQ(site_.Requests().back().cookieHeader, "");
}

TEST_F(CookieJarTest, CallerCookiesMergeIntoTheJarAndAreSent) {
    HttpRequest request;
    request.SetCookieMode(1);
    EXPECT_TRUE(request.MergeCookies("a=1; b=2"));
    request.SetCookie("c=3");
    // A Cookie header, in whatever letter case, is merged into the jar and does not replace it:
    // a=1 becomes a=9 in its old place, and b and c stay.
    request.SetHeader("COOKIE", "a=9");
    EXPECT_EQ(request.CookieJar(), "a=9; b=2; c=3");
    EXPECT_EQ(request.JarCookie("a"), "9");
    // With true as second argument the whole pair is returned instead of the value alone.
    EXPECT_EQ(request.JarCookie("b", true), "b=2");

    // The list is read for names only, so "c=ignored" removes c although its value is 3. The
    // result tells whether a cookie was removed, hence false for the second try at b.
    EXPECT_TRUE(request.DeleteCookies("b; c=ignored"));
    EXPECT_FALSE(request.DeleteCookies("b"));
    EXPECT_EQ(Get(request, site_.Url("/echo_cookie")), "a=9");

    // The jar outlives the request: the next one carries it too.
    EXPECT_EQ(Get(request, site_.Url("/echo_cookie")), "a=9");
}

TEST_F(CookieJarTest, ReplacementThatWouldBreakTheHeaderIsRefused) {
    HttpRequest request;
    request.SetCookieMode(1);
    // The call returns the text as given, but the jar stores it without the trailing ";": 3
    // characters plus 4 make the length 7.
    EXPECT_EQ(request.CookieJar("x=1;"), "x=1;");
    EXPECT_EQ(request.CookieJarLength(), 7);
    EXPECT_EQ(request.CookieJar("y=1\r\nX-Injected: 1"), "");
    // The explicit length keeps the NUL and what follows it in the string; built from the literal
    // alone it would end after "y=1". A refused text returns "" and leaves the old jar in force.
    EXPECT_EQ(request.CookieJar(std::string("y=1\0z=2", 7)), "") << "a NUL would cut the header short";
    EXPECT_EQ(request.CookieJar(), "x=1");
    EXPECT_EQ(Get(request, site_.Url("/echo_cookie")), "x=1");
}

TEST_F(CookieJarTest, EmptyJarSendsNoCookieHeader) {
    HttpRequest request;
    request.SetCookieMode(1);
    Get(request, site_.Url("/echo_cookie"));
    EXPECT_EQ(request.CookieJarLength(), 2);
    const sim::LoggedRequest last = site_.Requests().back();
    EXPECT_EQ(last.cookieHeader, "");
}

TEST_F(CookieJarTest, JarOperationsDoNothingOutsideModeOne) {
    for (int mode : {0, 2}) {
        HttpRequest request;
        request.SetCookieMode(mode);
        EXPECT_EQ(request.CookieJar("a=1"), "") << mode;
        EXPECT_FALSE(request.MergeCookies("a=1")) << mode;
        EXPECT_FALSE(request.DeleteCookies("a")) << mode;
        EXPECT_EQ(request.JarCookie("a"), "") << mode;
        // The jar can be read in mode 1 only, so the switch shows whether one of the calls above
        // had stored something after all.
        request.SetCookieMode(1);
        EXPECT_EQ(request.CookieJar(), "") << "mode " << mode << " left the jar empty";
    }
}

TEST_F(CookieJarTest, ChangedCookiesGiveTheNextOpenAFreshTransferObject) {
    HttpRequest request;
    request.SetCookieMode(1);
    request.SetTimeouts(1000, 2000, 3000, 4000);
    Get(request, site_.Url("/echo_cookie"));
    EXPECT_FALSE(request.CookiesChanged()) << "a response without cookies changes nothing";

    Get(request, site_.SetCookieUrl({"s=1"}));
    EXPECT_TRUE(request.CookiesChanged());
    // The clone is taken while the change is still pending, so it shares the transfer object that
    // the next Open gives up.
    const std::unique_ptr<HttpRequest> sharing = request.Clone();

    // Because the cookies changed, this Open takes a new transfer object, carries the four
    // time-outs over to it and clears the flag. Without the carry-over the caller's limits would
    // be lost after a response that sets a cookie.
    request.Open("GET", site_.Url("/echo_cookie"));
    EXPECT_FALSE(request.CookiesChanged());
    EXPECT_EQ(request.CurrentTimeouts(), (HttpRequest::Timeouts{1000, 2000, 3000, 4000}));
    sharing->SetTimeouts(5, 6, 7, 8);
    EXPECT_EQ(request.CurrentTimeouts(), (HttpRequest::Timeouts{1000, 2000, 3000, 4000}))
        << "the clone still holds the old transfer object, the request a new one";
    request.Send();
    EXPECT_EQ(request.ResponseBodyText(), "s=1");
    EXPECT_EQ(request.Option(HttpRequest::kOptionEnableRedirects), "0");
}

}  // namespace
}  // namespace lz
