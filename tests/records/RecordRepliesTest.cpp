#include <gtest/gtest.h>

#include "records/RecordReplies.h"

namespace lz {
namespace {

using Rows = std::vector<RecordCells>;

TEST(RecordRepliesTest, PageCountIsThirtyRecordsAPageRoundedUp) {
    struct Case {
        long long records;
        const char* pages;
    };
    for (const Case& c : {Case{1, "1"}, Case{29, "1"}, Case{30, "1"}, Case{31, "2"}, Case{60, "2"},
                          Case{61, "3"}, Case{9000, "300"}, Case{9001, "301"}}) {
        EXPECT_EQ(PageCountText(c.records), c.pages) << c.records << " records";
    }
}

TEST(RecordRepliesTest, PagedRecordsShowTheirFirstSixFieldsWithTimeBeforeText) {
    const RecordPage page = ParseRecordPage(
        "3|4.50|1001#c-抖音 注册#c-13800000001#c-1.50#c-短信一#c-2026-12-01 10:00:00"
        "#c+1002#c-快手#c-13800000002#c-1.50#c-短信二"  // five fields: skipped
        "#c+1003#c-淘宝#c-13800000003#c-1.50#c-短信三#c-2026-12-03 10:00:00#c-extra#c-more");
    ASSERT_TRUE(page.found);
    EXPECT_EQ(page.count, "3");
    EXPECT_EQ(page.total, "4.50");
    EXPECT_EQ(page.rows, (Rows{{"1001", "抖音 注册", "13800000001", "1.50", "2026-12-01 10:00:00", "短信一"},
                               {"1003", "淘宝", "13800000003", "1.50", "2026-12-03 10:00:00", "短信三"}}));
}

TEST(RecordRepliesTest, WhatCountsAsNoRecords) {
    struct Case {
        const char* name;
        const char* reply;
    };
    for (const Case& c : {Case{"empty", ""}, Case{"two fields", "5|1.00"}, Case{"count zero", "0|0.00|"},
                          Case{"negative count", "-3|0|a#c-b#c-c#c-d#c-e#c-f"}, Case{"no number", "abc|1|x"},
                          Case{"server message", "用户名或密码错误"}}) {
        const RecordPage page = ParseRecordPage(c.reply);
        EXPECT_FALSE(page.found) << c.name;
        EXPECT_TRUE(page.rows.empty()) << c.name;
    }
}

TEST(RecordRepliesTest, BarInsideRecordDataEndsTheRecords) {
    // The "|" in the second record's text ends field 2 there: the first record whole, the
    // second only because its six fields lie before the bar, the third not at all.
    const RecordPage page = ParseRecordPage(
        "3|1|1#c-a#c-p#c-1#c-s1#c-t1#c+2#c-b#c-p#c-1#c-s2#c-t2#c-x|y#c+3#c-c#c-p#c-1#c-s3#c-t3");
    ASSERT_TRUE(page.found);
    EXPECT_EQ(page.rows, (Rows{{"1", "a", "p", "1", "t1", "s1"}, {"2", "b", "p", "1", "t2", "s2"}}));

    const RecordPage cut = ParseRecordPage("2|1|1#c-a#c-p#c-1#c-s|1#c-t1#c+2#c-b#c-p#c-1#c-s2#c-t2");
    EXPECT_TRUE(cut.rows.empty()) << "the bar inside the first record's SMS leaves it five fields";
}

TEST(RecordRepliesTest, WithdrawalsInReplyOrderRechargesLastFirst) {
    EXPECT_EQ(WithdrawalRows("1|2|3|4|5|6,7|8|9|10|11|12"),
              (Rows{{"1", "2", "3", "4", "5"}, {"7", "8", "9", "10", "11"}}));
    EXPECT_EQ(WithdrawalRows("1|2|3|4|5,7|8|9|10|11|12|13"), (Rows{{"7", "8", "9", "10", "11"}}))
        << "a withdrawal of five fields is skipped, fields past the sixth ignored";
    EXPECT_TRUE(WithdrawalRows("").empty());

    EXPECT_EQ(RechargeRows("1,2,3,4,5|6,7,8,9,10"), (Rows{{"6", "7", "9", "10"}, {"1", "2", "4", "5"}}));
    EXPECT_EQ(RechargeRows("1,2,3,4|6,7,8,9,10,11|"), (Rows{{"6", "7", "9", "10"}}))
        << "a recharge of four fields is skipped, a trailing bar adds nothing";
    EXPECT_TRUE(RechargeRows("").empty());
}

}  // namespace
}  // namespace lz
