#include <gtest/gtest.h>

#include "service/TextOps.h"

namespace lz {
namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    std::string separator;
    Pieces expected;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

// Only the empty piece after a trailing separator is dropped. Empty pieces at the start or in the
// middle stay, so later pieces keep their index: in "a||b", b is still at 2.
TEST_P(SplitTest, GivesThePiecesBetweenSeparators) {
    EXPECT_EQ(Split(GetParam().text, GetParam().separator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(SplitCase{"EmptyTextGivesNoPiece", "", "|", {}},
                      SplitCase{"TrailingSeparatorAddsNoEmptyPiece", "1|2|", "|", {"1", "2"}},
                      SplitCase{"AdjacentSeparatorsKeepAnEmptyPiece", "a||b", "|", {"a", "", "b"}},
                      SplitCase{"LeadingSeparatorKeepsEmptyFirstPiece", "|a", "|", {"", "a"}},
                      SplitCase{"NoSeparator", "abc", "|", {"abc"}},
                      SplitCase{"MultiByteSeparator", "x#c-y#c+z#c-w", "#c+", {"x#c-y", "z#c-w"}},
                      SplitCase{"ChineseAroundSeparator", "上海|广东|", "|", {"上海", "广东"}}),
    [](const auto& info) { return info.param.name; });

TEST(FindTest, CountsGbkBytesFromOne) {
    EXPECT_EQ(Find("abc", "b"), 2);
    EXPECT_EQ(Find("中b", "b"), 3);   // a Chinese character counts two bytes
    EXPECT_EQ(Find("abc", "B"), -1);  // case-sensitive
    EXPECT_EQ(Find("", "a"), -1);
}

TEST(TextBeforeAfterTest, UseFirstAndLastMarker) {
    EXPECT_EQ(TextBefore("a|b|c", "|"), "a");
    // A missing marker gives the empty text, not the whole input. TextAfterLast also gives it when
    // nothing follows the marker, so the two cases look alike.
    EXPECT_EQ(TextBefore("abc", "|"), "");
    EXPECT_EQ(TextAfterLast("版本号:1.0版本号:2.0", "版本号:"), "2.0");
    EXPECT_EQ(TextAfterLast("版本号1.0", "版本号:"), "");
    EXPECT_EQ(TextAfterLast("版本号:", "版本号:"), "");
}

struct BetweenCase {
    const char* name;
    std::string text, left, right, expected;
};

class TextBetweenTest : public ::testing::TestWithParam<BetweenCase> {};

// The right marker is searched for only after the left one, so the first ] in "]x[1]" is passed
// over. Unlike Find, the search ignores letter case, and #引号 in a marker stands for a double
// quote.
TEST_P(TextBetweenTest, TakesTheTextBetweenMarkers) {
    const auto& c = GetParam();
    EXPECT_EQ(TextBetween(c.text, c.left, c.right), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBetweenTest,
    ::testing::Values(BetweenCase{"Plain", "a[123]b", "[", "]", "123"},
                      BetweenCase{"QuoteMarkerOnTheLeft", "value=\"42\";", "#引号", "#引号", "42"},
                      BetweenCase{"IgnoresLetterCase", "<B>bold</b>", "<b>", "</B>", "bold"},
                      BetweenCase{"RightSearchedAfterLeft", "]x[1]", "[", "]", "1"},
                      BetweenCase{"MissingLeft", "abc", "[", "]", ""},
                      BetweenCase{"MissingRight", "[abc", "[", "]", ""},
                      BetweenCase{"ChineseContent", "[1001]美团 - {价格}：1.5", "[", "]", "1001"}),
    [](const auto& info) { return info.param.name; });

TEST(UrlEncodeUtf8Test, EscapesEveryByte) {
    // Even plain letters are escaped, so a second escaping would change every % in the result.
    EXPECT_EQ(UrlEncodeUtf8("a中"), "%61%E4%B8%AD");
    EXPECT_EQ(UrlEncodeUtf8("\r\n"), "%0D%0A");
    EXPECT_EQ(UrlEncodeUtf8(""), "");
}

TEST(RemoveSpacesTest, RemovesHalfAndFullWidthSpaces) {
    EXPECT_EQ(RemoveSpaces(" ab\u3000c d "), "abcd");
    EXPECT_EQ(RemoveSpaces("用户\u3000名"), "用户名");
}

TEST(LeadingIntegerTest, ReadsLeadingDigits) {
    EXPECT_EQ(LeadingInteger("1000"), 1000);
    // Reading stops at the first character that is no digit; without leading digits the result is
    // 0.
    EXPECT_EQ(LeadingInteger("999abc"), 999);
    EXPECT_EQ(LeadingInteger("abc"), 0);
    EXPECT_EQ(LeadingInteger(""), 0);
    EXPECT_EQ(LeadingInteger("-12"), -12);
}

}  // namespace
}  // namespace lz
