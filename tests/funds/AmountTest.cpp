#include <gtest/gtest.h>

#include <cmath>

#include "funds/Amount.h"

namespace lz {
namespace {

struct AmountCase {
    const char* name;
    const char* text;
    float amount;
};

class AmountOfTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountOfTest, ReadsTheLeadingNumber) {
    EXPECT_FLOAT_EQ(AmountOf(GetParam().text), GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountOfTest,
    ::testing::Values(AmountCase{"Whole", "10", 10.0f}, AmountCase{"Decimal", "0.5", 0.5f},
                      AmountCase{"PointFirst", ".5", 0.5f}, AmountCase{"PointLast", "12.", 12.0f},
                      AmountCase{"Negative", "-3", -3.0f}, AmountCase{"TrailingText", "12.5abc", 12.5f},
                      AmountCase{"SecondPointEnds", "1.2.3", 1.2f}, AmountCase{"LeadingSpaces", "  7", 7.0f},
                      AmountCase{"NoExponent", "1e5", 1.0f}, AmountCase{"Empty", "", 0.0f},
                      AmountCase{"PointOnly", ".", 0.0f}, AmountCase{"Letters", "abc", 0.0f},
                      AmountCase{"SignOnly", "-", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AmountTest, NumbersBeyondSinglePrecisionAreInfiniteOrZero) {
    EXPECT_TRUE(std::isinf(AmountOf(std::string(60, '9'))));
    EXPECT_FLOAT_EQ(AmountOf("0." + std::string(60, '0') + "1"), 0.0f);
}

TEST(AmountTest, MinimumHasTheSmallTolerance) {
    EXPECT_TRUE(IsBelowMinimum(0.5f, 1.0));
    EXPECT_FALSE(IsBelowMinimum(1.0f, 1.0));
    EXPECT_TRUE(IsBelowMinimum(9.0f, 10.0));
    EXPECT_FALSE(IsBelowMinimum(10.0f, 10.0));
    // 0.99999999 is 1 in single precision.
    EXPECT_FALSE(IsBelowMinimum(AmountOf("0.99999999"), 1.0));
    EXPECT_TRUE(IsBelowMinimum(AmountOf("0.9999"), 1.0));
}

}  // namespace
}  // namespace lz
