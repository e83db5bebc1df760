#include <gtest/gtest.h>

#include "funds/UnknownWithdrawals.h"

namespace lz::test {
namespace {

const ListedWithdrawal kOlder = {"张三", "pay@example.com", "10.00", "2026-12-14 08:00:00"};
const ListedWithdrawal kBooked = {"张三", "pay@example.com", "10.00", "2026-12-14 09:00:20"};
const ListedWithdrawal kOtherAmount = {"张三", "pay@example.com", "20.00", "2026-12-14 09:00:20"};

struct SeenCase {
    const char* name;
    ListedWithdrawals listedThen;
    ListedWithdrawals listedNow;
    bool stillUnknown;
};

class UnknownWithdrawalsTest : public ::testing::TestWithParam<SeenCase> {};

TEST_P(UnknownWithdrawalsTest, ARowOfItsAmountThatWasNotListedBeforeShowsIt) {
    UnknownWithdrawals unknown;
    EXPECT_FALSE(unknown.AnyUnknown());
    unknown.Remember("10", GetParam().listedThen);
    ASSERT_TRUE(unknown.AnyUnknown());
    unknown.See(GetParam().listedNow);
    EXPECT_EQ(unknown.AnyUnknown(), GetParam().stillUnknown);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UnknownWithdrawalsTest,
    ::testing::Values(SeenCase{"NewRowOfTheAmount", {kOlder}, {kBooked, kOlder}, false},
                      SeenCase{"OnlyTheRowsOfBefore", {kOlder}, {kOlder}, true},
                      SeenCase{"AnEmptyList", {}, {}, true},
                      SeenCase{"ANewRowOfAnotherAmount", {kOlder}, {kOtherAmount, kOlder}, true},
                      SeenCase{"FirstRowEver", {}, {kBooked}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnknownWithdrawalsCountTest, EachNewRowShowsOneWithdrawal) {
    UnknownWithdrawals unknown;
    unknown.Remember("10", {kOlder});
    unknown.Remember("10", {kOlder});
    unknown.See({kBooked, kOlder});
    EXPECT_TRUE(unknown.AnyUnknown()) << "one new row cannot show two withdrawals";
    unknown.See({{"张三", "pay@example.com", "10.00", "2026-12-14 09:01:00"}, kBooked, kOlder});
    EXPECT_FALSE(unknown.AnyUnknown());
}

}  // namespace
}  // namespace lz::test
