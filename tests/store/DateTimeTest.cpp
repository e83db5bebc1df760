/*
 * Checks the conversion between local date-times and day counts, where 0.0 is midnight on 30
 * December 1899 and the fraction is the time of day. A table of known pairs is run in both
 * directions, followed by a test of millisecond precision and one of the accepted range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "store/DateTime.h"

namespace lz {
namespace {

using namespace std::chrono;

struct DayCountCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    LocalDateTime dateTime;
    double days;
};

LocalDateTime At(year_month_day day, int hour = 0, int minute = 0, int millisecond = 0) {
    return LocalDateTime(local_days(day)) + hours(hour) + minutes(minute) + milliseconds(millisecond);
}

class DayCount : public ::testing::TestWithParam<DayCountCase> {};

TEST_P(DayCount, ConvertsBothWays) {
    EXPECT_DOUBLE_EQ(ToDayCount(GetParam().dateTime), GetParam().days);
    EXPECT_EQ(FromDayCount(GetParam().days), GetParam().dateTime);
}

// Before day zero the fraction still counts forward from midnight but is written with the minus
// sign: 29 December at 6:00 is day -1 plus a quarter, thus -1.25 and not -0.75.
INSTANTIATE_TEST_SUITE_P(
    Dates, DayCount,
    ::testing::Values(DayCountCase{"DayZero", At(year{1899} / 12 / 30), 0.0},
                      DayCountCase{"NoonOfDayZero", At(year{1899} / 12 / 30, 12), 0.5},
                      DayCountCase{"FirstOf1900", At(year{1900} / 1 / 1), 2.0},
                      // 1900 was no leap year, so there is no 29 February to count.
                      DayCountCase{"FirstOfMarch1900", At(year{1900} / 3 / 1), 61.0},
                      DayCountCase{"Millennium", At(year{2000} / 1 / 1, 6), 36526.25},
                      DayCountCase{"LeapDay2024Evening", At(year{2024} / 2 / 29, 18), 45351.75},
                      DayCountCase{"DayBeforeDayZeroMorning", At(year{1899} / 12 / 29, 6), -1.25},
                      DayCountCase{"TwoDaysBeforeEvening", At(year{1899} / 12 / 28, 18), -2.75}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DayCountPrecision, MillisecondsSurviveTheRoundTrip) {
    // At this size a double's steps are under a microsecond, so the nearest millisecond can be
    // recovered, but the fraction itself is not exact.
    LocalDateTime moment = At(year{2031} / 7 / 15, 23, 59, 59'999);
    EXPECT_EQ(FromDayCount(ToDayCount(moment)), moment);
}

TEST(DayCountRange, CountsThatAreNoDateGiveNothing) {
    struct Case {
        const char* name;
        double days;
    };
    const Case cases[] = {
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"minus infinity", -std::numeric_limits<double>::infinity()},
        {"beyond any integer", 1e300},
        {"day after 31 December 9999", 2'958'466.0},
        {"day before 1 January 100", -657'435.0},
    };
    for (const Case& c : cases) EXPECT_FALSE(FromDayCount(c.days)) << c.name;
    // Both end days are included: noon of the last day, 2958465.5, is valid and the next midnight,
    // 2958466.0, is not.
    EXPECT_EQ(FromDayCount(2'958'465.5), At(year{9999} / 12 / 31, 12));
    EXPECT_EQ(FromDayCount(-657'434.0), At(year{100} / 1 / 1));
}

}  // namespace
}  // namespace lz
