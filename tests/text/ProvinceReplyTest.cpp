// The number attribution lookup takes the province as group 1 of the first match of
// "province:'(.*?)',": the shortest text between the first "province:'" and the next "',".
#include <gtest/gtest.h>

#include <string>

#include "text/PatternMatcher.h"

namespace lz {
namespace {

// The lazy group ends at the first quote that a comma follows. A greedy one would run on to the
// last such pair on the same line.
constexpr const char* kProvincePattern = "province:'(.*?)',";

// The carrier value also begins with the province name, and other quoted fields stand on both
// sides of the province.
const std::string kGuangdongReply =
    "__GetZoneResult_ = {\n"
    "    mts:'1380013',\n"
    "    province:'广东',\n"
    "    catName:'中国移动',\n"
    "    telString:'13800138000',\n"
    "\tareaVid:'30517',\n"
    "\tispVid:'3236139',\n"
    "\tcarrier:'广东移动'\n"
    "}";

struct ReplyCase {
    const char* name;
    std::string reply;
    std::string province;
};

class ProvinceReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ProvinceReply, GivesTheProvinceAlone) {
    PatternMatcher matcher;
    // Execute must succeed for replies without a province too, since finding nothing is no error.
    ASSERT_TRUE(matcher.Execute(kProvincePattern, GetParam().reply));
    EXPECT_EQ(matcher.SubMatchText(1, 1), GetParam().province);
}

// In "a'b" the inner quote is followed by "b" and not by a comma, so the group goes on. The last
// field fails because a line break follows its closing quote. Upper-case "PROVINCE" matches
// because Execute ignores case unless told otherwise.
INSTANTIATE_TEST_SUITE_P(
    Replies, ProvinceReply,
    ::testing::Values(
        ReplyCase{"Present", kGuangdongReply, "广东"},
        ReplyCase{"EmptyQuotes",
                  "__GetZoneResult_ = {\n    mts:'1700000',\n    province:'',\n    catName:''\n}", ""},
        ReplyCase{"Missing", "__GetZoneResult_ = {\n    mts:'1380013',\n    catName:'中国移动'\n}", ""},
        ReplyCase{"EmptyReply", "", ""},
        ReplyCase{"TwoProvincesFirstWins", "province:'广西',\nprovince:'云南',", "广西"},
        ReplyCase{"NonAsciiAroundIt", "归属地【province:'内蒙古',】查询结果", "内蒙古"},
        ReplyCase{"LetterCaseOfTheKeyDoesNotMatter", "PROVINCE:'黑龙江',", "黑龙江"},
        ReplyCase{"LastFieldWithoutCommaIsNotTaken", "{\n    catName:'中国联通',\n    province:'海南'\n}",
                  ""},
        ReplyCase{"DoesNotReachOverALineBreak", "province:'北\n京',", ""},
        ReplyCase{"QuoteInsideIsKept", "province:'a'b',", "a'b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProvinceReply, EmptyQuotesStillMatch) {
    PatternMatcher matcher;
    ASSERT_TRUE(matcher.Execute(kProvincePattern, "province:'',"));
    // The count tells an empty province from a missing one, as the group text is empty in both
    // cases.
    EXPECT_EQ(matcher.MatchCount(), 1);
    EXPECT_EQ(matcher.SubMatchCount(), 1);
    EXPECT_EQ(matcher.SubMatchText(1, 1), "");
}

}  // namespace
}  // namespace lz
