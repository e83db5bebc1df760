// The text operations behind the cookie jar and the redirect handling of HttpRequest:
// jar framing, lookups and merges, the reading of Set-Cookie and Location lines, and the
// cutting of URLs. Malformed input must give an empty or unchanged result, never a crash.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/CookieJarText.h"
#include "net/ResponseHeaderText.h"
#include "net/UrlParts.h"

namespace lz {
namespace {

// A jar is one text in which each cookie stands as "name=value; " after a leading "; ". That
// framing puts the same separator before every name, the first included, so a lookup can tell a
// whole name from the tail or start of another.
struct LookupCase {
    const char* name;
    std::string jar;
    std::string cookie;
    bool withName;
    std::string expected;
};

class JarCookieTest : public testing::TestWithParam<LookupCase> {};

TEST_P(JarCookieTest, FindsTheWholeNameOnly) {
    EXPECT_EQ(JarCookieValue(GetParam().jar, GetParam().cookie, GetParam().withName), GetParam().expected);
}

// In "; ab=1; a=2; " a search for a must pass over ab=1 and give 2, or a=2 when the name is wanted
// too. The value starts after the first equals sign, so t=x=y gives x=y. Absent names, empty names
// and empty values all give the empty text, so the result alone cannot tell them apart. A jar
// without its closing separator is still read to its end.
INSTANTIATE_TEST_SUITE_P(Jars, JarCookieTest,
                         testing::Values(LookupCase{"LongerNameFirst", "; ab=1; a=2; ", "a", false, "2"},
                                         LookupCase{"WithName", "; ab=1; a=2; ", "a", true, "a=2"},
                                         LookupCase{"Absent", "; ab=1; ", "a", false, ""},
                                         LookupCase{"EmptyName", "; =1; ", "", false, ""},
                                         LookupCase{"EmptyValue", "; a=; b=2; ", "a", false, ""},
                                         LookupCase{"ValueHoldingEquals", "; t=x=y; ", "t", false, "x=y"},
                                         LookupCase{"UnendedJar", "; a=1", "a", false, "1"}),
                         [](const auto& info) { return info.param.name; });

struct FramingCase {
    const char* name;
    std::string replacement;
    std::string jar;
};

class FramingTest : public testing::TestWithParam<FramingCase> {};

TEST_P(FramingTest, ReplacementGetsTheJarFraming) {
    const std::string jar = FramedCookieJar(GetParam().replacement);
    EXPECT_EQ(jar, GetParam().jar);
    // Taking the frame off "; x=1; " leaves x=1, and framing that must give the same jar again, so
    // text can pass through both functions repeatedly without piling up separators.
    EXPECT_EQ(FramedCookieJar(UnframedCookieJar(jar)), jar) << "framing twice changes nothing";
}

// Missing separators are added and existing ones are not doubled. An empty replacement gives a
// single "; ", the empty jar, rather than one separator for each end.
INSTANTIATE_TEST_SUITE_P(Replacements, FramingTest,
                         testing::Values(FramingCase{"Bare", "x=1", "; x=1; "},
                                         FramingCase{"TrailingSemicolon", "x=1;", "; x=1; "},
                                         FramingCase{"AlreadyFramed", "; x=1; ", "; x=1; "},
                                         FramingCase{"Two", "x=1; y=2", "; x=1; y=2; "},
                                         FramingCase{"Empty", "", "; "}),
                         [](const auto& info) { return info.param.name; });

TEST(UnframedJarTest, EmptyJarIsTheEmptyText) {
    EXPECT_EQ(UnframedCookieJar(kEmptyCookieJar), "");
    EXPECT_EQ(UnframedCookieJar("; a=1; b=2; "), "a=1; b=2");
}

// One edit of a jar. The function under test changes its argument and returns whether the text is
// different afterwards, so both the text and the return value are expected.
struct EditCase {
    const char* name;
    std::string jar;
    // A callable, so that merging, deleting and taking over response cookies can share one table
    // despite their different parameters.
    std::function<bool(std::string&)> edit;
    std::string expected;
    bool changed;
};

class JarEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(JarEditTest, EditsInPlaceAndSaysWhetherAnythingChanged) {
    // The parameter is const, while the edit works in place, so it gets a copy.
    std::string jar = GetParam().jar;
    EXPECT_EQ(GetParam().edit(jar), GetParam().changed);
    EXPECT_EQ(jar, GetParam().expected);
}

// Merging a=9 into "; a=1; b=2; " replaces the value where it stands; new names go to the end. A
// piece between semicolons that holds a line break or NUL is dropped whole, since a line break in
// a header value would begin a new header line; the b=2 after it is still taken. The length 12
// keeps the NUL case from ending at its NUL. Deletion ignores any value given with a name. For
// response cookies the last argument true keeps the old value against an empty one, and false lets
// a= overwrite it.
INSTANTIATE_TEST_SUITE_P(
    Edits, JarEditTest,
    testing::Values(
        EditCase{"MergeAppends", "; a=1; ", [](std::string& j) { return MergeCookieText(j, "b=2;  c=3"); },
                 "; a=1; b=2; c=3; ", true},
        EditCase{"MergeReplacesInPlace", "; a=1; b=2; ",
                 [](std::string& j) { return MergeCookieText(j, "a=9"); }, "; a=9; b=2; ", true},
        EditCase{"MergeSameValue", "; a=1; ", [](std::string& j) { return MergeCookieText(j, "a=1"); },
                 "; a=1; ", false},
        EditCase{"MergeSkipsPiecesWithoutEquals", "; ",
                 [](std::string& j) { return MergeCookieText(j, "a;;b=1"); }, "; b=1; ", true},
        EditCase{"MergeRefusesLineBreaks", "; ",
                 [](std::string& j) { return MergeCookieText(j, "a=1\r\nX-Evil: 1; b=2"); }, "; b=2; ", true},
        EditCase{"MergeRefusesNul", "; ",
                 [](std::string& j) { return MergeCookieText(j, std::string("a=1\0c=3; b=2", 12)); },
                 "; b=2; ", true},
        EditCase{"MergeEmpty", "; a=1; ", [](std::string& j) { return MergeCookieText(j, ""); }, "; a=1; ",
                 false},
        EditCase{"DeleteByNameOrPair", "; a=1; b=2; c=3; ",
                 [](std::string& j) { return DeleteCookieNames(j, "a; c=whatever"); }, "; b=2; ", true},
        EditCase{"DeleteWholeNameOnly", "; ab=1; a=2; ",
                 [](std::string& j) { return DeleteCookieNames(j, "a"); }, "; ab=1; ", true},
        EditCase{"DeleteAbsent", "; a=1; ", [](std::string& j) { return DeleteCookieNames(j, "b;"); },
                 "; a=1; ", false},
        EditCase{"ResponseRemovalOfUnknownIsNotAdded", "; ",
                 [](std::string& j) { return MergeResponseCookies(j, {"a=deleted"}, false); }, "; ", false},
        EditCase{"ResponseCookieWithoutEqualsIgnored", "; a=1; ",
                 [](std::string& j) {
                     // A response text without an equals sign neither empties nor removes the
                     // cookie of that name, so a=1 stays.
                     return MergeResponseCookies(j, {"a", "flag"}, false);
                 },
                 "; a=1; ", false},
        EditCase{"ResponseEmptyValueKept", "; a=1; ",
                 [](std::string& j) { return MergeResponseCookies(j, {"a="}, true); }, "; a=1; ", false},
        EditCase{"ResponseEmptyValueReplaces", "; a=1; ",
                 [](std::string& j) { return MergeResponseCookies(j, {"a="}, false); }, "; a=; ", true}),
    [](const auto& info) { return info.param.name; });

// The comparison is not simply case-blind: lower, upper and capitalised spellings count, mixed
// ones do not. The word has to be the value itself, so undeleted1 is an ordinary value, and delete
// without its last letter is no marker.
TEST(RemovalMarkerTest, ThreeSpellingsOnly) {
    EXPECT_TRUE(HasRemovalMarker("a=deleted"));
    EXPECT_TRUE(HasRemovalMarker("a=DELETED"));
    EXPECT_TRUE(HasRemovalMarker("a=Deleted"));
    EXPECT_FALSE(HasRemovalMarker("a=DeLeTeD"));
    EXPECT_FALSE(HasRemovalMarker("=delete"));
    EXPECT_FALSE(HasRemovalMarker("a=undeleted1"));
}

// One header block with what both readers should find in it: the name=value part of each
// Set-Cookie line, and the Location value or the empty text.
struct HeaderCase {
    const char* name;
    std::string headers;
    std::vector<std::string> cookies;
    std::string location;
};

class HeaderLinesTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLinesTest, ReadsCompleteLinesAndSkipsMalformedOnes) {
    EXPECT_EQ(SetCookieTexts(GetParam().headers), GetParam().cookies);
    EXPECT_EQ(LocationValue(GetParam().headers), GetParam().location);
}

// Only a line closed by CR LF counts, so a final line without one is skipped as possibly cut off,
// and bare line feeds end nothing. Header names match in any case, but only from the start of a
// line: X-Set-Cookie and Content-Location are other headers. Attributes after the first semicolon
// are cut, as in "a=1; path=/" giving a=1, and blanks around a Location are trimmed. A cookie that
// is empty after the cut is left out, and of two Location lines the first is used.
INSTANTIATE_TEST_SUITE_P(
    Blocks, HeaderLinesTest,
    testing::Values(
        HeaderCase{
            "Ordinary",
            "Content-Type: text/plain\r\nSet-Cookie: a=1; path=/\r\nset-cookie:b=2\r\nLocation:  /x \r\n",
            {"a=1", "b=2"},
            "/x"},
        HeaderCase{"LastLineWithoutLineEnd", "Set-Cookie: a=1\r\nSet-Cookie: b=2", {"a=1"}, ""},
        HeaderCase{"LocationWithoutLineEnd", "Location: /x", {}, ""},
        HeaderCase{"NameInsideAnotherHeader", "X-Set-Cookie: a=1\r\nContent-Location: /y\r\n", {}, ""},
        HeaderCase{"EmptyCookie", "Set-Cookie: ; path=/\r\nSet-Cookie:\r\n", {}, ""},
        HeaderCase{"FirstLocationWins", "location: a\r\nLocation: b\r\n", {}, "a"},
        HeaderCase{"BareLineFeeds", "Set-Cookie: a=1\nLocation: /x\n", {}, ""},
        HeaderCase{"Empty", "", {}, ""}),
    [](const auto& info) { return info.param.name; });

struct SecureCase {
    const char* name;
    std::string line;
    bool secure;
};

class SecureAttributeTest : public testing::TestWithParam<SecureCase> {};

TEST_P(SecureAttributeTest, OnlyAnAttributeNamedSecureCounts) {
    const std::vector<SetCookieLine> lines = SetCookieLines("Set-Cookie: " + GetParam().line + "\r\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].cookie, "s=1");
    EXPECT_EQ(lines[0].secure, GetParam().secure);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SecureAttributeTest,
    testing::Values(SecureCase{"Plain", "s=1", false}, SecureCase{"Secure", "s=1; Secure", true},
                    SecureCase{"AnyCaseAndBlanks", "s=1; path=/;  sEcUrE ; HttpOnly", true},
                    SecureCase{"WithValue", "s=1; Secure=no", true},
                    SecureCase{"InsideAnotherAttribute", "s=1; path=/Secure", false},
                    SecureCase{"LongerName", "s=1; Secured", false}),
    [](const auto& info) { return info.param.name; });

TEST(ResponseCookieTest, FindsTheNamedCookieWithOrWithoutBlank) {
    // The order matters: ab stands before a, so a match on the beginning of a name would return 1
    // instead of 2 for a.
    const std::string headers =
        "Set-Cookie: ab=1\r\nSet-Cookie:a=2; path=/\r\nSet-Cookie: gone=deleted\r\nSet-Cookie: c=3";
    EXPECT_EQ(ResponseCookieValue(headers, "a"), "2");
    EXPECT_EQ(ResponseCookieValue(headers, "ab"), "1");
    EXPECT_EQ(ResponseCookieValue(headers, "c"), "") << "a line without CR LF is incomplete";
    EXPECT_EQ(ResponseCookieValue(headers, "x"), "");
    // Two cookies are missing from the joined text for different reasons: gone carries the removal
    // marker, and c has no line end.
    EXPECT_EQ(ResponseCookiesText(headers), "ab=1; a=2");
    EXPECT_EQ(ResponseCookiesText(""), "");
}

struct SplitCase {
    const char* name;
    std::string url;
    // The rows fill scheme, host, port and path in that order; userInfo is left out of them and
    // has its own test.
    UrlParts parts;
};

class SplitUrlTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitUrlTest, SchemeHostPortAndPath) {
    const std::optional<UrlParts> parts = SplitUrl(GetParam().url);
    // Stops the test before the result is dereferenced, as SplitUrl returns no value when it
    // fails.
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, GetParam().parts.scheme);
    EXPECT_EQ(parts->host, GetParam().parts.host);
    EXPECT_EQ(parts->port, GetParam().parts.port);
    EXPECT_EQ(parts->path, GetParam().parts.path);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, SplitUrlTest,
    testing::Values(
        SplitCase{"HttpsWithoutPort", "https://h.test/a?b", {"https://", "h.test", 443, "/a?b"}},
        SplitCase{"HttpWithoutPort", "http://h.test/", {"http://", "h.test", 80, "/"}},
        SplitCase{"PortFive", "https://h.test:5/x", {"https://", "h.test", 80, "/x"}},
        SplitCase{"PortTen", "http://h.test:10/x", {"http://", "h.test", 80, "/x"}},
        SplitCase{"PortEleven", "http://h.test:11/x", {"http://", "h.test", 11, "/x"}},
        SplitCase{"PortNotANumber", "http://h.test:8o/x", {"http://", "h.test", 80, "/x"}},
        SplitCase{"PortTooLarge", "http://h.test:70000/x", {"http://", "h.test", 80, "/x"}},
        SplitCase{"EmptyPort", "https://h.test:/x", {"https://", "h.test", 80, "/x"}},
        SplitCase{"NoPath", "HTTP://H.test:8080", {"http://", "H.test", 8080, "/"}},
        SplitCase{"NoScheme", "h.test:81/p", {"http://", "h.test", 81, "/p"}},
        SplitCase{"Ipv6", "http://[::1]:8081/p", {"http://", "[::1]", 8081, "/p"}},
        SplitCase{"SevenBytesAreNoScheme", "http://", {"http://", "http", 80, "//"}},
        SplitCase{"SlashInQueryIsNoPath", "http://h.test?x=/y", {"http://", "h.test", 80, "/?x=/y"}},
        SplitCase{"UserInfoAfterFragmentMark", "http://h.test#x@o.test/y", {"http://", "o.test", 80, "/y"}},
        SplitCase{"UserInfoIsNoHost", "http://u:p@h.test:82/x", {"http://", "h.test", 82, "/x"}}),
    [](const auto& info) { return info.param.name; });

// Empty input is the failing case here; the malformed ports above fall back to a default instead.
TEST(SplitUrlTest, EmptyUrlFails) {
    EXPECT_FALSE(SplitUrl(""));
}

struct LocationCase {
    const char* name;
    std::string location;
    std::optional<std::string> absolute;
};

class AbsoluteLocationTest : public testing::TestWithParam<LocationCase> {};

// The base of the examples of RFC 3986 (section 5.4); a fragment never reaches the result.
TEST_P(AbsoluteLocationTest, ResolvedAsRfc3986Says) {
    EXPECT_EQ(AbsoluteLocation(GetParam().location, "http://a/b/c/d;p?q"), GetParam().absolute);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, AbsoluteLocationTest,
    testing::Values(
        LocationCase{"Relative", "g", "http://a/b/c/g"}, LocationCase{"DotSlash", "./g", "http://a/b/c/g"},
        LocationCase{"TrailingSlash", "g/", "http://a/b/c/g/"},
        LocationCase{"AbsolutePathGetsPortWritten", "/g", "http://a:80/g"},
        LocationCase{"SchemeRelative", "//g", "http://g/"},
        LocationCase{"QueryAloneKeepsThePath", "?y", "http://a/b/c/d;p?y"},
        LocationCase{"RelativeWithQuery", "g?y", "http://a/b/c/g?y"},
        LocationCase{"FragmentAloneIsTheBase", "#s", "http://a/b/c/d;p?q"},
        LocationCase{"FragmentDropped", "g?y#s", "http://a/b/c/g?y"},
        LocationCase{"Parameters", "g;x?y#s", "http://a/b/c/g;x?y"},
        LocationCase{"Dot", ".", "http://a/b/c/"}, LocationCase{"DotDot", "..", "http://a/b/"},
        LocationCase{"DotDotG", "../g", "http://a/b/g"}, LocationCase{"TwoLevelsUp", "../../g", "http://a/g"},
        LocationCase{"AboveTheRoot", "../../../../g", "http://a/g"},
        LocationCase{"DotsInAbsolutePath", "/./g/../h", "http://a:80/h"},
        LocationCase{"DotsInsideSegmentsStay", "g..", "http://a/b/c/g.."},
        LocationCase{"DotsInQueryStay", "g?y/../x", "http://a/b/c/g?y/../x"},
        LocationCase{"DotsInFragmentGo", "g#s/../x", "http://a/b/c/g"},
        LocationCase{"ColonAfterSlashIsRelative", "g/h:i", "http://a/b/c/g/h:i"},
        LocationCase{"AbsoluteUrl", "HTTPS://o.test/p", "https://o.test/p"},
        LocationCase{"UserPartAfterFragmentMark", "http://b.example#@c.example/", "http://b.example/"},
        LocationCase{"SchemeRelativeUserPartAfterFragmentMark", "//b.example#@c.example/",
                     "http://b.example/"},
        LocationCase{"SchemeRelativeWithFragment", "//h.test#f", "http://h.test/"},
        LocationCase{"OtherSchemeUnchanged", "ftp://o.test/p", "ftp://o.test/p"},
        LocationCase{"Empty", "", ""}, LocationCase{"NoHost", "http://", std::nullopt},
        LocationCase{"EmptyAuthority", "http:///x", std::nullopt},
        LocationCase{"NoAuthority", "http:/x", std::nullopt},
        LocationCase{"SchemeRelativeWithoutHost", "///x", std::nullopt},
        LocationCase{"PortOutOfRange", "http://h.test:99999/", std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct BaseCase {
    const char* name;
    std::string location;
    std::string base;
    std::string absolute;
};

class LocationBaseTest : public testing::TestWithParam<BaseCase> {};

TEST_P(LocationBaseTest, BaseKeepsItsAddress) {
    EXPECT_EQ(AbsoluteLocation(GetParam().location, GetParam().base), GetParam().absolute);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, LocationBaseTest,
    testing::Values(
        BaseCase{"PortKeepsItsNumber", "/b", "http://h.test:5/a", "http://h.test:5/b"},
        BaseCase{"HttpsPortWritten", "/b?c=1", "https://h.test/a/x", "https://h.test:443/b?c=1"},
        BaseCase{"RelativeKeepsThePort", "next", "http://h.test:81/a/b?q=/z", "http://h.test:81/a/next"},
        BaseCase{"RelativeAgainstBareHost", "next", "http://h.test:81", "http://h.test:81/next"},
        BaseCase{"RelativeAgainstHostWithQuery", "next", "http://h.test?x=/y", "http://h.test/next"},
        BaseCase{"SchemeRelativeTakesTheScheme", "//o.test/p", "https://h.test/", "https://o.test/p"},
        BaseCase{"UserPartStays", "/b", "http://u:p@h.test:8080/a", "http://u:p@h.test:8080/b"},
        // A base as it went on the wire: its "#" was escaped into the user part.
        BaseCase{"EscapedFragmentMarkOfTheBase", "b", "http://u%23x@h.test/a/c", "http://u%23x@h.test/a/b"}),
    [](const auto& info) { return info.param.name; });

struct OriginCase {
    const char* name;
    std::string a;
    std::string b;
    bool same;
};

class SameOriginTest : public testing::TestWithParam<OriginCase> {};

TEST_P(SameOriginTest, SchemeHostAndPortDecide) {
    EXPECT_EQ(SameOrigin(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(SameOrigin(GetParam().b, GetParam().a), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, SameOriginTest,
    testing::Values(OriginCase{"OtherPath", "http://h.test/a?x", "http://h.test:80/b", true},
                    OriginCase{"HostLetterCase", "HTTP://H.test/", "http://h.TEST/", true},
                    OriginCase{"UserPartDoesNotCount", "http://u:p@h.test/", "http://h.test/", true},
                    OriginCase{"OtherHost", "http://127.0.0.1/", "http://127.0.0.2/", false},
                    OriginCase{"OtherPort", "http://h.test:81/", "http://h.test:82/", false},
                    OriginCase{"HttpsToHttp", "https://h.test/", "http://h.test/", false},
                    OriginCase{"HttpsToHttpOnTheSamePort", "https://h.test:8443/", "http://h.test:8443/",
                               false},
                    OriginCase{"UnreadableUrl", "http://h.test:99999/", "http://h.test:99999/", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lz
