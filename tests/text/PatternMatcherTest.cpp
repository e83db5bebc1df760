/*
 * Pins down what PatternMatcher answers after Execute has run a pattern over a subject. The match,
 * group, position and replace calls read the result of the latest Execute, with matches and groups
 * numbered from 1. Two parameterised suites hold one row per expression rule and per replacement
 * form. The other tests cover failed patterns, copying, resetting and use from several threads.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

#include "text/PatternMatcher.h"

namespace lz {
namespace {

TEST(PatternMatcher, DigitRunsAreMatchedLeftToRight) {
    PatternMatcher matcher;
    // The repetition is greedy, so "123" is one match and not three, and the lone "5" between
    // letters is the second.
    ASSERT_TRUE(matcher.Execute("[0-9][0-9]{0,}", "code 123 and then x5y"));
    EXPECT_EQ(matcher.MatchCount(), 2);
    EXPECT_EQ(matcher.MatchText(1), "123");
    EXPECT_EQ(matcher.MatchText(2), "5");
    // Number 3 is one past the last match and 0 lies below the first. Both read as an empty
    // string.
    EXPECT_EQ(matcher.MatchText(3), "");
    EXPECT_EQ(matcher.MatchText(0), "");
}

TEST(PatternMatcher, NothingFoundIsStillASuccess) {
    PatternMatcher matcher;
    EXPECT_TRUE(matcher.Execute("[0-9][0-9]{0,}", "没有数字"));
    EXPECT_EQ(matcher.MatchCount(), 0);
    EXPECT_EQ(matcher.MatchText(1), "");
    EXPECT_EQ(matcher.SubMatchCount(), 0);
}

TEST(PatternMatcher, InvalidPatternLeavesNothingBehind) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.Execute("(\\d)", "12"));

    // The group is never closed, so the pattern is invalid. The result for "12" from the call
    // before must vanish too, or a caller that ignores the false would read an old match as a new
    // one.
    EXPECT_FALSE(matcher.Execute("(", "12"));
    EXPECT_EQ(matcher.MatchCount(), 0);
    EXPECT_EQ(matcher.MatchText(1), "");
    EXPECT_EQ(matcher.SubMatchText(1, 1), "");
    EXPECT_EQ(matcher.SubMatchCount(), 0);
    EXPECT_EQ(matcher.GetPattern(), "");
    EXPECT_EQ(matcher.Replace("x"), "");
}

TEST(PatternMatcher, GroupThatTookNoPartIsEmpty) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.Execute("(a)|(b)", "b"));
    // The count comes from the pattern: it has two groups, although only the second took part in
    // matching "b". A group that took no part reads the same as one that does not exist.
    EXPECT_EQ(matcher.SubMatchCount(), 2);
    EXPECT_EQ(matcher.SubMatchText(1, 1), "");
    EXPECT_EQ(matcher.SubMatchText(1, 2), "b");
    EXPECT_EQ(matcher.SubMatchText(1, 3), "");
    EXPECT_EQ(matcher.SubMatchText(1, 0), "");
    EXPECT_EQ(matcher.SubMatchText(2, 2), "");
}

// One row per engine behaviour the program relies on: what match 1 is and how many there are.
struct EngineCase {
    const char* name;
    std::string pattern;
    std::string subject;
    bool caseSensitive;
    bool multiLine;
    bool global;
    std::string firstMatch;
    int count;
};

class Engine : public ::testing::TestWithParam<EngineCase> {};

TEST_P(Engine, FindsWhatScriptExpressionsFind) {
    const auto& c = GetParam();
    PatternMatcher matcher;
    // The three flags are case sensitive, multi-line and global, in that order.
    ASSERT_TRUE(matcher.Execute(c.pattern, c.subject, c.caseSensitive, c.multiLine, c.global));
    EXPECT_EQ(matcher.MatchText(1), c.firstMatch);
    EXPECT_EQ(matcher.MatchCount(), c.count);
}

// Each row's name becomes part of the test name, so names must be unique and use only letters and
// digits. In the row for anchors at every line break, the lines are "ab", "123", "45" and "6",
// ended by all three kinds of break, which leaves three matches. In the counted repetition row
// "12" is too short, "1234567" gives "123456", and the "7" left over is too short again.
INSTANTIATE_TEST_SUITE_P(
    Semantics, Engine,
    ::testing::Values(
        EngineCase{"IgnoresCaseByDefault", "code", "CODE Code", false, true, true, "CODE", 2},
        EngineCase{"CaseSensitiveWhenAsked", "code", "CODE code", true, true, true, "code", 1},
        EngineCase{"DotStopsAtNewline", "a.b", "a\nb", false, true, true, "", 0},
        EngineCase{"DotStopsAtCarriageReturn", "a.b", "a\rb", false, true, true, "", 0},
        EngineCase{"DotStopsAtLineBreaksOutsideMultiLine", "a.b", "a\rb a\nb a-b", false, false, true, "a-b",
                   1},
        EngineCase{"AnchorsMatchAtEveryLineBreak", "^[0-9]+$", "ab\n123\r\n45\r6", false, true, true, "123",
                   3},
        EngineCase{"AnchorsMatchTheWholeTextOnlyWithoutMultiLine", "^[0-9]+$", "12\n34", false, false, true,
                   "", 0},
        EngineCase{"OnlyTheFirstWithoutGlobal", "[0-9]+", "1 2 3", false, true, false, "1", 1},
        EngineCase{"ChineseCharacterIsOneCharacter", "^.{2}$", "验证", false, true, true, "验证", 1},
        EngineCase{"ClassOfChineseCharacters", "[验证]+", "短信验证码", false, true, true, "验证", 1},
        EngineCase{"CountedRepetition", "[0-9]{4,6}", "12 1234567", false, true, true, "123456", 1},
        EngineCase{"LazyRepetition", "'(.*?)'", "'a','b'", false, true, true, "'a'", 2},
        EngineCase{"DigitClassIsAsciiOnly", "\\d+", "１２3", false, true, true, "3", 1},
        EngineCase{"UnicodeEscape", "\\u9A8C\\u8BC1", "验证码", false, true, true, "验证", 1},
        EngineCase{"UnicodeEscapeInClass", "[\\u4e00-\\u9fa5]+", "ab验证cd", false, true, true, "验证", 1},
        EngineCase{"BackslashUWithoutHexIsU", "\\uZ", "uZ", false, true, true, "uZ", 1},
        EngineCase{"EscapedBackslashBeforeU", "\\\\u0041", "\\u0041", false, true, true, "\\u0041", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternMatcher, PositionsAreGbkByteOffsets) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.Execute("[0-9]+", "中文ab12中34"));
    int position = -1;
    EXPECT_EQ(matcher.MatchText(1, true, &position), "12");
    // In GBK each Chinese character takes two bytes and each ASCII character one: 4 for the two
    // characters plus 2 for "ab" is 6. The next match starts at 6 + 2 + 2 = 10. Counted in UTF-8
    // bytes the positions would be 8 and 13.
    EXPECT_EQ(position, 6);
    EXPECT_EQ(matcher.MatchText(2, true, &position), "34");
    EXPECT_EQ(position, 10);
}

TEST(PatternMatcher, PositionIsThatOfTheMatchNotOfAnEarlierEqualText) {
    PatternMatcher matcher;
    // "a" occurs at byte 4 too, but only the "a" before "c" (byte 6) matches.
    ASSERT_TRUE(matcher.Execute("a(?=c)", "中中abac"));
    int position = -1;
    EXPECT_EQ(matcher.MatchText(1, true, &position), "a");
    EXPECT_EQ(position, 6);
}

TEST(PatternMatcher, GroupPositionsAreTheirOwn) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.Execute("(a)b(a)", "中aba"));
    int position = -1;
    EXPECT_EQ(matcher.SubMatchText(1, 2, true, &position), "a");
    // The Chinese character fills bytes 0 and 1, so the groups start at 2 and 4. Both hold "a", so
    // looking the text up in the subject would give 2 for each.
    EXPECT_EQ(position, 4);
    EXPECT_EQ(matcher.SubMatchText(1, 1, true, &position), "a");
    EXPECT_EQ(position, 2);
}

TEST(PatternMatcher, PositionIsLeftAloneWhenNotWantedOrNotFound) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.Execute("(x)|(y)", "abx"));
    // A starting value that none of the calls could produce shows that nothing was written. The
    // first call finds "x" but does not ask for its position, the second asks for a match that
    // does not exist, and the third for a group that took no part.
    int position = 77;
    matcher.MatchText(1, false, &position);
    matcher.MatchText(2, true, &position);
    matcher.SubMatchText(1, 2, true, &position);
    EXPECT_EQ(position, 77);
}

struct ReplaceCase {
    const char* name;
    std::string replacement;
    std::string result;
};

class Replace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(Replace, FillsInTheScriptReplacementForms) {
    PatternMatcher matcher;
    // The matches are "12", with both groups filled, and "3", whose second group is empty. Each
    // replacement form is therefore tried with and without that group.
    ASSERT_TRUE(matcher.Execute("([0-9])([0-9])?", "a12b3c"));
    EXPECT_EQ(matcher.Replace(GetParam().replacement), GetParam().result);
}

// The text before and after a match is taken from the original subject, not from the partly
// replaced one: for "3" it is "a12b" and "c". "$01" means group 1, so "12" becomes "1". The
// pattern has no group 3 and "$0" names none, so both stay as written.
INSTANTIATE_TEST_SUITE_P(Forms, Replace,
                         ::testing::Values(ReplaceCase{"Plain", "#", "a#b#c"},
                                           ReplaceCase{"Groups", "[$2$1]", "a[21]b[3]c"},
                                           ReplaceCase{"WholeMatch", "<$&>", "a<12>b<3>c"},
                                           ReplaceCase{"Dollar", "$$", "a$b$c"},
                                           ReplaceCase{"BeforeAndAfter", "($`|$')", "a(a|b3c)b(a12b|c)c"},
                                           ReplaceCase{"TwoDigitsNameGroupOneThenDigit", "$01", "a1b3c"},
                                           ReplaceCase{"MissingGroupStaysLiteral", "$3$0", "a$3$0b$3$0c"},
                                           ReplaceCase{"TrailingDollar", "中$", "a中$b中$c"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PatternMatcher, ReplaceWithoutGlobalReplacesTheFirstOnly) {
    PatternMatcher matcher;
    // The last flag turns global off. Replace takes no flag of its own and follows the one given
    // to Execute.
    ASSERT_TRUE(matcher.Execute("[0-9]", "1 2", false, true, false));
    EXPECT_EQ(matcher.Replace("x"), "x 2");
}

TEST(PatternMatcher, NewMatcherAnswersEmpty) {
    PatternMatcher matcher;
    EXPECT_EQ(matcher.GetPattern(), "");
    EXPECT_EQ(matcher.Replace("x"), "");
    EXPECT_EQ(matcher.MatchCount(), 0);
    EXPECT_EQ(matcher.MatchText(1), "");
}

TEST(PatternMatcher, CopyKeepsItsResultsWhenTheOriginalMovesOn) {
    PatternMatcher original;
    ASSERT_TRUE(original.Execute("(b+)", "abbc"));
    PatternMatcher copy = original.Copy();

    // The original gets a new pattern and a new subject after the copy was made. The copy can only
    // answer "a-c" below if it holds the old subject "abbc" as well as the old pattern.
    ASSERT_TRUE(original.Execute("z", "zz"));
    EXPECT_EQ(copy.GetPattern(), "(b+)");
    EXPECT_EQ(copy.SubMatchText(1, 1), "bb");
    EXPECT_EQ(copy.Replace("-"), "a-c");
    EXPECT_EQ(original.MatchCount(), 2);
}

TEST(PatternMatcher, DestroyForgetsEverything) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.Execute("b", "abc"));
    // After this the matcher must answer like one that has never run a pattern.
    matcher.Destroy();
    EXPECT_EQ(matcher.GetPattern(), "");
    EXPECT_EQ(matcher.MatchCount(), 0);
    EXPECT_EQ(matcher.Replace("x"), "");
}

TEST(PatternMatcher, ThreadsEachWithTheirOwnMatcherDoNotDisturbEachOther) {
    // Each thread writes only its own element and the main thread reads them after joining, so no
    // lock is needed.
    std::array<std::string, 4> found;
    std::array<std::thread, 4> threads;
    for (size_t t = 0; t < threads.size(); ++t) {
        threads[t] = std::thread([t, &found] {
            PatternMatcher matcher;
            std::string expected = std::to_string(1000 + t);
            for (int i = 0; i < 500; ++i) {
                matcher.Execute("[0-9][0-9]{0,}", "【平台】验证码" + expected + "，勿告诉他人");
                if (matcher.MatchText(1) != expected) {
                    // The wrong text is kept, so that the final comparison fails and shows what
                    // this thread read instead of its own number.
                    found[t] = matcher.MatchText(1);
                    return;
                }
            }
            found[t] = expected;
        });
    }
    for (auto& thread : threads) thread.join();
    for (size_t t = 0; t < found.size(); ++t) EXPECT_EQ(found[t], std::to_string(1000 + t));
}

}  // namespace
}  // namespace lz
