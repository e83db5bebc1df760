// Settings of HttpRequest that need no server: the scheme fix, time-outs, cookie mode
// and redirect bookkeeping, the wire form of URLs and the sharing of Clone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "net/HttpRequest.h"

namespace lz {
namespace {

// These tests change an HttpRequest through its setters and read the result back through its
// getters. None of them calls Send, so Open merely stores the method and URL and the example hosts
// are never contacted. Most are tables of cases whose steps run on a fresh object, which makes the
// order of calls inside a case part of what it checks. The last test covers state shared between
// two objects.
struct SchemeCase {
    const char* name;
    std::string given;
    std::string opened;
};

class SchemeFixTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeFixTest, OpenPutsHttpInFrontOnlyWhenNeeded) {
    HttpRequest request;
    request.Open("GET", GetParam().given);
    EXPECT_EQ(request.Url(), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, SchemeFixTest,
    testing::Values(SchemeCase{"NoScheme", "example.test/a?b", "http://example.test/a?b"},
                    SchemeCase{"Http", "http://example.test/", "http://example.test/"},
                    SchemeCase{"Https", "https://example.test/", "https://example.test/"},
                    SchemeCase{"CapitalHttps", "HTTPS://Example.test/X", "HTTPS://Example.test/X"},
                    SchemeCase{"MixedCaseHttp", "hTtP://example.test", "hTtP://example.test"},
                    SchemeCase{"OtherScheme", "ftp://example.test/", "http://ftp://example.test/"},
                    SchemeCase{"SevenBytesHttpAlone", "http://", "http://http://"},
                    SchemeCase{"ShortText", "a.b", "http://a.b"}, SchemeCase{"Empty", "", "http://"},
                    SchemeCase{"EightBytesHttps", "https://", "https://"}),
    [](const auto& info) { return info.param.name; });

struct TimeoutCase {
    const char* name;
    std::function<void(HttpRequest&)> set;
    // In the order of the arguments of SetTimeouts, in milliseconds.
    HttpRequest::Timeouts expected;
};

class TimeoutsTest : public testing::TestWithParam<TimeoutCase> {};

// Arguments left out take their own defaults: SetTimeouts(1, 2) stores 1 and 2 and fills in 120000
// and 300000 for the last two.
TEST_P(TimeoutsTest, SetTimeoutsStoresGivenValuesAndDefaultsTheRest) {
    HttpRequest request;
    GetParam().set(request);
    EXPECT_EQ(request.CurrentTimeouts(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TimeoutsTest,
    testing::Values(
        TimeoutCase{"NoneGiven", [](HttpRequest& r) { r.SetTimeouts(); }, {10000, 15000, 120000, 300000}},
        TimeoutCase{"AllGiven",
                    [](HttpRequest& r) { r.SetTimeouts(15000, 15000, 15000, 15000); },
                    {15000, 15000, 15000, 15000}},
        TimeoutCase{"FirstTwoGiven", [](HttpRequest& r) { r.SetTimeouts(1, 2); }, {1, 2, 120000, 300000}}),
    [](const auto& info) { return info.param.name; });

struct CookieModeCase {
    const char* name;
    int given;
    int kept;
};

class CookieModeTest : public testing::TestWithParam<CookieModeCase> {};

// Values out of range are not clamped to the nearest mode: 5 and 3 become 0, not 2, so an unknown
// mode turns cookie handling off.
TEST_P(CookieModeTest, ModesOutsideZeroToTwoMeanZero) {
    HttpRequest request;
    request.SetCookieMode(GetParam().given);
    EXPECT_EQ(request.CookieMode(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Modes, CookieModeTest,
                         testing::Values(CookieModeCase{"Five", 5, 0}, CookieModeCase{"Three", 3, 0},
                                         CookieModeCase{"Negative", -1, 0}, CookieModeCase{"Zero", 0, 0},
                                         CookieModeCase{"Jar", 1, 1}, CookieModeCase{"Store", 2, 2}),
                         [](const auto& info) { return info.param.name; });

struct RedirectOptionCase {
    const char* name;
    std::function<void(HttpRequest&)> steps;
    // The option reads back as text: "1" when the transfer may follow redirects, "0" when it may
    // not.
    std::string option6;
};

class RedirectOptionTest : public testing::TestWithParam<RedirectOptionCase> {};

// Two things decide the value: whether following is wanted and whether a cookie mode is on. It is
// "1" only if following is wanted and the mode is 0; in modes 1 and 2 the transfer must stay put
// so that the object sees every hop.
TEST_P(RedirectOptionTest, TransferFollowsRedirectsOnlyWithoutCookieMode) {
    HttpRequest request;
    GetParam().steps(request);
    EXPECT_EQ(request.Option(HttpRequest::kOptionEnableRedirects), GetParam().option6);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, RedirectOptionTest,
    testing::Values(RedirectOptionCase{"Fresh", [](HttpRequest&) {}, "1"},
                    RedirectOptionCase{"CookieModeOn", [](HttpRequest& r) { r.SetCookieMode(1); }, "0"},
                    RedirectOptionCase{"CookieModeOnThenOff",
                                       [](HttpRequest& r) {
                                           r.SetCookieMode(2);
                                           // The wish to follow outlives the cookie mode, so the
                                           // value returns to "1" without another call.
                                           r.SetCookieMode(0);
                                       },
                                       "1"},
                    RedirectOptionCase{"OffStaysOffAfterCookieMode",
                                       [](HttpRequest& r) {
                                           r.SetFollowRedirects(false);
                                           r.SetCookieMode(1);
                                           // Leaving the cookie mode restores the earlier choice,
                                           // here off, and not the default.
                                           r.SetCookieMode(0);
                                       },
                                       "0"},
                    RedirectOptionCase{"FollowOnInCookieModeKeepsTransferOff",
                                       [](HttpRequest& r) {
                                           r.SetCookieMode(1);
                                           // Turning following on is accepted in a cookie mode,
                                           // but it must not switch the transfer on, or both would
                                           // follow.
                                           r.SetFollowRedirects(true);
                                       },
                                       "0"},
                    RedirectOptionCase{"WritingOneInCookieModeIsUndone",
                                       [](HttpRequest& r) {
                                           r.SetCookieMode(1);
                                           // The write passes through the same rule as
                                           // SetFollowRedirects, so the option reads "0" straight
                                           // afterwards.
                                           r.Option(HttpRequest::kOptionEnableRedirects, "1");
                                       },
                                       "0"},
                    RedirectOptionCase{"ReadingInCookieModeKeepsFollowing",
                                       [](HttpRequest& r) {
                                           r.SetCookieMode(1);
                                           // This read returns "0", but it must not be taken for a
                                           // written "0". If it were, following would stay off
                                           // once the mode is back at 0.
                                           r.Option(HttpRequest::kOptionEnableRedirects);
                                           r.SetCookieMode(0);
                                       },
                                       "1"},
                    RedirectOptionCase{"WrittenZeroStopsFollowing",
                                       [](HttpRequest& r) {
                                           // A written "0" counts as switching following off, so
                                           // it persists through the change of mode just like
                                           // SetFollowRedirects(false).
                                           r.Option(HttpRequest::kOptionEnableRedirects, "0");
                                           r.SetCookieMode(1);
                                           r.SetCookieMode(0);
                                       },
                                       "0"}),
    [](const auto& info) { return info.param.name; });

TEST(CertificateOptionTest, IgnoringCertErrorsWritesAllFlagsAndBack) {
    HttpRequest request;
    request.SetIgnoreCertErrors(true);
    EXPECT_EQ(request.Option(HttpRequest::kOptionSslErrorIgnoreFlags), "13056");
    // Turning the setting off must write the option again; otherwise the flags would stay in
    // force.
    request.SetIgnoreCertErrors(false);
    EXPECT_EQ(request.Option(HttpRequest::kOptionSslErrorIgnoreFlags), "0");
}

TEST(OptionTest, OtherOptionsAreRemembered) {
    HttpRequest request;
    // Called with a value, Option stores it and returns it; the second call, without a value,
    // shows that it was kept.
    EXPECT_EQ(request.Option(12, "7"), "7");
    EXPECT_EQ(request.Option(12), "7");
}

struct WireCase {
    const char* name;
    std::string text;
    std::string wire;
};

class WireUrlTest : public testing::TestWithParam<WireCase> {};

// WireUrl is called without an object, so the result depends on the text alone.
TEST_P(WireUrlTest, EscapesExactlyWhatAServerWouldMisread) {
    EXPECT_EQ(HttpRequest::WireUrl(GetParam().text), GetParam().wire);
}

// Bytes outside printable ASCII, the space and "#" are escaped one by one: 上 is E4 B8 8A in UTF-8
// and becomes "%E4%B8%8A". A bare "#" would start a fragment, which is not sent to the server, and
// a line break would end the request line. "%" stays even when no hex digits follow, so text that
// is already escaped is not escaped twice.
INSTANTIATE_TEST_SUITE_P(
    Texts, WireUrlTest,
    testing::Values(WireCase{"Chinese", "/q/region=上海", "/q/region=%E4%B8%8A%E6%B5%B7"},
                    WireCase{"Hash", "/q/a=x#c-y#c+", "/q/a=x%23c-y%23c+"},
                    WireCase{"Space", "/q/a=b c", "/q/a=b%20c"},
                    WireCase{"LineBreakAndTab", "/q/a=\r\n\t", "/q/a=%0D%0A%09"},
                    WireCase{"Delete", "/q/\x7f", "/q/%7F"},
                    WireCase{"PercentStays", "/q/a=%61%E4%B8%AD%", "/q/a=%61%E4%B8%AD%"},
                    WireCase{"PrintableAsciiStays", "http://h:1/!\"$&'()*+,-./:;<=>?@[\\]^_`{|}~",
                             "http://h:1/!\"$&'()*+,-./:;<=>?@[\\]^_`{|}~"}),
    [](const auto& info) { return info.param.name; });

// The clone has its own URL and cookie mode to report, but the time-outs live in the transfer
// object that both use.
TEST(CloneTest, CopiesSettingsAndSharesTheTransferObject) {
    HttpRequest original;
    original.SetTimeouts(1, 2, 3, 4);
    original.Open("GET", "example.test/a");
    original.SetCookieMode(2);

    std::unique_ptr<HttpRequest> clone = original.Clone();
    EXPECT_EQ(clone->Url(), "http://example.test/a");
    EXPECT_EQ(clone->CookieMode(), 2);
    EXPECT_EQ(clone->CurrentTimeouts(), (HttpRequest::Timeouts{1, 2, 3, 4}));

    // The change is made through the clone and read through the original, which works only if they
    // share one object.
    clone->SetTimeouts(5, 6, 7, 8);
    EXPECT_EQ(original.CurrentTimeouts(), (HttpRequest::Timeouts{5, 6, 7, 8}));

    // Reset must give the original a new transfer object instead of clearing the shared one, or
    // the clone would lose 5, 6, 7, 8.
    original.Reset();
    EXPECT_EQ(original.CookieMode(), 0);
    EXPECT_NE(original.CurrentTimeouts(), (HttpRequest::Timeouts{5, 6, 7, 8}));
    EXPECT_EQ(clone->CurrentTimeouts(), (HttpRequest::Timeouts{5, 6, 7, 8}));
}

}  // namespace
}  // namespace lz
