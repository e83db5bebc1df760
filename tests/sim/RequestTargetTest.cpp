/*
 * Checks how a raw request target is cut into method, separator and keys, and how it is written
 * out again with secret values masked. Parsing is covered by a table of targets with their
 * expected parts. The masking tests feed parsed targets to MaskedTarget() and compare the text, so
 * they depend on parsing being right.
 */
#include <gtest/gtest.h>

#include "sim/RequestTarget.h"

namespace lz::sim {
namespace {

struct ParseCase {
    const char* name;
    const char* raw;
    const char* method;
    // The character that ended the method name, "/" or "?", or '\0' when the target is only a
    // name, as for a plain file.
    char separator;
    Keys keys;
};

class ParseTargetTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTargetTest, CutsMethodAndKeys) {
    const ParseCase& c = GetParam();
    RequestTarget target = ParseTarget(c.raw);
    EXPECT_EQ(target.method, c.method);
    EXPECT_EQ(target.separator, c.separator);
    EXPECT_EQ(target.keys, c.keys);
}

// Keys are cut before they are decoded, so an escaped "&" or "=" stays in the value: "%61%26b%3Dc"
// gives "a&b=c". Only the first "=" splits, so "k=a=b" has the value "a=b". A "?" starts the keys
// only when it ends the method name; after the "/" it is ordinary text. Empty pieces between "&"
// are dropped, but a key with an empty value or without "=" is kept, and a "%" without hex digits
// stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTargetTest,
    testing::Values(
        ParseCase{"ServiceMethod",
                  "/sign/username=abc123&password=pw1234",
                  "sign",
                  '/',
                  {{"username", "abc123"}, {"password", "pw1234"}}},
        ParseCase{"Utf8EscapesDecoded",
                  "/yh_qh/username=u&region=%E4%B8%8A%E6%B5%B7",
                  "yh_qh",
                  '/',
                  {{"username", "u"}, {"region", "上海"}}},
        ParseCase{"EscapedHashDecoded", "/fdx_tj/text=a%23c-b", "fdx_tj", '/', {{"text", "a#c-b"}}},
        ParseCase{"EscapedAmpersandStaysInValue",
                  "/ZC/Answer=%61%26b%3Dc&type=1",
                  "ZC",
                  '/',
                  {{"Answer", "a&b=c"}, {"type", "1"}}},
        ParseCase{"EqualsInsideValue", "/x/k=a=b", "x", '/', {{"k", "a=b"}}},
        ParseCase{"QuestionMarkInsideServiceValue", "/x/k=a?b&l=2", "x", '/', {{"k", "a?b"}, {"l", "2"}}},
        ParseCase{"KeyWithoutEquals", "/x/flag&k=1", "x", '/', {{"flag", ""}, {"k", "1"}}},
        ParseCase{"EmptyPiecesSkipped", "/x/a=1&&b=2&", "x", '/', {{"a", "1"}, {"b", "2"}}},
        ParseCase{"EmptyValueKept", "/x/Referee=&type=1", "x", '/', {{"Referee", ""}, {"type", "1"}}},
        ParseCase{"LineBreakDecoded", "/x/t=a%0D%0Ab", "x", '/', {{"t", "a\r\nb"}}},
        ParseCase{"LonePercentKept", "/x/rate=100%", "x", '/', {{"rate", "100%"}}},
        ParseCase{"PlainFile", "/dezoz.txt", "dezoz.txt", '\0', {}},
        ParseCase{
            "QueryForm", "/mobile_segment?tel=13800138000", "mobile_segment", '?', {{"tel", "13800138000"}}},
        ParseCase{"MethodOnly", "/sign/", "sign", '/', {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ParseTarget, PathIsTheWholeTargetDecoded) {
    // The path is fully decoded, so an escaped "&" can no longer be told from a separator in it;
    // read values from the keys.
    EXPECT_EQ(ParseTarget("/yh_qh/region=%E4%B8%8A%E6%B5%B7&x=%23c-").path, "/yh_qh/region=上海&x=#c-");
}

TEST(MaskedTarget, HidesPasswordsAndAnswers) {
    struct Case {
        const char* raw;
        const char* masked;
    };
    // Which keys are masked depends on the method: p is hidden in xg_mm, where it carries the new
    // password, but shown in yh_mx. In xg_aq, w and w1 are hidden while xt stays readable. The
    // mask is always three stars, so it does not give away the length.
    const Case cases[] = {
        {"/sign/username=demo01&password=secret1", "/sign/username=demo01&password=***"},
        {"/ZC/username=n&password=s1&password1=s1&QQ=12345&Answer=%E7%8E%8B&type=1",
         "/ZC/username=n&password=***&password1=***&QQ=12345&Answer=***&type=1"},
        {"/xg_mm/username=n&password=s&w=ans&p=newpass", "/xg_mm/username=n&password=***&w=***&p=***"},
        {"/xg_aq/username=n&password=s&w=a&xt=q&w1=b", "/xg_aq/username=n&password=***&w=***&xt=q&w1=***"},
        {"/yh_mx/username=n&password=s&p=2", "/yh_mx/username=n&password=***&p=2"},
        {"/dezoz.txt", "/dezoz.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaskedTarget(ParseTarget(c.raw)), c.masked) << c.raw;
    }
}

TEST(MaskedTarget, ShowsControlCharactersEscaped) {
    // Control bytes come out as visible text, such as \x0D for a carriage return, so the masked
    // target stays on one line.
    EXPECT_EQ(MaskedTarget(ParseTarget("/fdx_tj/text=a%0D%0Ab%1B")), "/fdx_tj/text=a\\x0D\\x0Ab\\x1B");
}

TEST(MaskedTarget, PasswordNeverAppearsEvenWhenSentTwice) {
    // Looks for the password itself and not for a fixed text, so the test holds however a repeated
    // key is written out.
    std::string masked = MaskedTarget(ParseTarget("/sign/username=u&password=topsecret&password=topsecret"));
    EXPECT_EQ(masked.find("topsecret"), std::string::npos);
}

}  // namespace
}  // namespace lz::sim
