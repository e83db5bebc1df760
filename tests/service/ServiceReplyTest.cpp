/*
 * Fixes how a reply is read: by a success marker, by a status field, or as records cut into
 * fields.
 */
#include <gtest/gtest.h>

#include "service/ServiceReply.h"

namespace lz {
namespace {

TEST(ServiceReplyTest, StatusTextSucceedsOnMarkerAnywhere) {
    EXPECT_TRUE(ServiceReply::IsSuccess("操作成功"));
    EXPECT_TRUE(ServiceReply::IsSuccess("成功"));
    EXPECT_FALSE(ServiceReply::IsSuccess("失败"));
    EXPECT_FALSE(ServiceReply::IsSuccess(""));
}

// "0|" is removed wherever it stands, not just at the start, so "0|a0|b" loses both and gives
// "ab".
TEST(ServiceReplyTest, FailureTextRemovesEveryZeroBar) {
    EXPECT_EQ(ServiceReply::FailureText("0|余额不足"), "余额不足");
    EXPECT_EQ(ServiceReply::FailureText("0|a0|b"), "ab");
    EXPECT_EQ(ServiceReply::FailureText(""), "");
}

// The first field is compared as a whole: "11" begins with 1 but is not a success.
TEST(ServiceReplyTest, StatusFieldMustBeOne) {
    EXPECT_TRUE(ServiceReply::IsStatusOk(ServiceReply::Fields("1|13800138000")));
    EXPECT_FALSE(ServiceReply::IsStatusOk(ServiceReply::Fields("0|没有号码")));
    EXPECT_FALSE(ServiceReply::IsStatusOk(ServiceReply::Fields("")));
    EXPECT_FALSE(ServiceReply::IsStatusOk(ServiceReply::Fields("11|x")));
}

TEST(ServiceReplyTest, RecordsSkipShortOnes) {
    // The 2 is the last index a record must have, not a count: "1002#c-短" has only indexes 0 and 1
    // and is dropped, while records with three fields stay.
    auto records = ServiceReply::Records("1001#c-美团#c-1.5#c+1002#c-短#c+1003#c-京东#c-2", 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"1001", "美团", "1.5"}));
    EXPECT_EQ(records[1][1], "京东");
    EXPECT_TRUE(ServiceReply::Records("").empty());
}

TEST(ServiceReplyTest, FieldAtGuardsTheEnd) {
    auto fields = ServiceReply::Fields("a|b");
    EXPECT_EQ(ServiceReply::FieldAt(fields, 1), "b");
    EXPECT_EQ(ServiceReply::FieldAt(fields, 2), "");
}

}  // namespace
}  // namespace lz
