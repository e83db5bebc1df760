#include <gtest/gtest.h>

#include "catalogue/ProjectRecords.h"

namespace lz {
namespace {

TEST(ProjectRecordsTest, SpacesGoBeforeTheReplyIsCut) {
    // A full-width space inside a separator would otherwise hide it.
    const auto records = ProjectRecords("1001#c-A B#c-1.00 #c+ 1002#c\u3000-C#c-2.00", 3);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (ProjectRecord{"1001", "AB", "1.00"}));
    EXPECT_EQ(records[1], (ProjectRecord{"1002", "C", "2.00"}));
}

TEST(ProjectRecordsTest, RecordsBelowTheMinimumAreSkipped) {
    const auto records = ProjectRecords("1#c-a#c-b#c-c#c+2#c-a#c-b#c-c#c-d#c+3#c-a#c-b#c-c#c-", 5);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][0], "2");
}

struct LabelCase {
    const char* name;
    ProjectRecord record;
    bool sends;
    bool offeredForTaking;
    std::string label;
};

class ProjectLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ProjectLabelTest, KindAndLabel) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(IsSendProject(c.record), c.sends);
    EXPECT_EQ(IsOfferedForTaking(c.record), c.offeredForTaking);
    EXPECT_EQ(ProjectKindText(c.record), c.sends ? "发短信" : "收短信");
    EXPECT_EQ(c.sends ? SendProjectLabel(c.record) : ReceiveProjectLabel(c.record), c.label);
    EXPECT_EQ(ProjectIdText(c.label), c.record[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectLabelTest,
    ::testing::Values(
        LabelCase{"Receive", {"1001", "微信注册", "0.50"}, false, true, "[1001]微信注册 - {价格}：0.50"},
        LabelCase{"ReceiveMentioningSending",
                  {"1002", "发送验证", "0.60"},
                  false,
                  false,
                  "[1002]发送验证 - {价格}：0.60"},
        LabelCase{"Send",
                  {"1005", "抖音验证(发送号码:1069001#1069002)", "1.20"},
                  true,
                  false,
                  "[1005]抖音验证 - {价格}：1.20 - (发短信)"},
        LabelCase{"SendWithoutOpeningMarker",
                  {"1006", "发送号码:1069003)", "2"},
                  true,
                  false,
                  "[1006] - {价格}：2 - (发短信)"}),
    [](const auto& info) { return info.param.name; });

TEST(ProjectRecordsTest, SenderNumbersAreTheHashSeparatedListAfterTheMarker) {
    EXPECT_EQ(SenderNumbers("抖音验证(发送号码:1069001#1069002)"),
              (std::vector<std::string>{"1069001", "1069002"}));
    EXPECT_EQ(SenderNumbers("发送号码:1069003)"), (std::vector<std::string>{"1069003"}));
    EXPECT_TRUE(SenderNumbers("微信注册").empty());
}

TEST(ProjectRecordsTest, PlaceholdersCarryNoProjectId) {
    EXPECT_EQ(ProjectIdText("您未收藏[短信项目]，可通过关键字或项目ID进行搜索。"), "短信项目");
    EXPECT_EQ(ProjectIdText("未搜索到相关项目"), "");
}

}  // namespace
}  // namespace lz
