#include <gtest/gtest.h>

#include "numbers/DateTimeText.h"
#include "support/LocalTimeZone.h"

namespace lz {
namespace {

QDateTime Local(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::LocalTime);
}

TEST(DateTimeTextTest, TimePartStopsAtTheSmallestNonZeroUnit) {
    struct Case {
        const char* name;
        QDateTime time;
        std::string text;
    };
    const Case cases[] = {
        {"seconds", Local(2024, 5, 6, 13, 7, 9), "2024年5月6日13时7分9秒"},
        {"minutes", Local(2024, 5, 6, 13, 7, 0), "2024年5月6日13时7分"},
        {"hour", Local(2024, 5, 6, 13, 0, 0), "2024年5月6日13时"},
        {"midnight", Local(2024, 5, 6, 0, 0, 0), "2024年5月6日"},
        {"seconds after midnight", Local(2024, 5, 6, 0, 0, 5), "2024年5月6日0时0分5秒"},
        {"minutes after midnight", Local(2024, 5, 6, 0, 30, 0), "2024年5月6日0时30分"},
        {"milliseconds dropped", Local(2026, 12, 31, 23, 59, 59, 999), "2026年12月31日23时59分59秒"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeText(c.time), c.text) << c.name;
}

TEST(DateTimeTextTest, EveryFormParsesBackToItsTime) {
    // Every hour with minutes and seconds zero, single-digit and two-digit, so that each of
    // the four forms appears with every width of its numbers.
    for (const QDate& date : {QDate(2024, 2, 29), QDate(2026, 1, 1), QDate(2026, 12, 31), QDate(999, 9, 9)}) {
        for (int hour = 0; hour < 24; ++hour) {
            for (int minute : {0, 1, 7, 30, 59}) {
                for (int second : {0, 1, 9, 59}) {
                    const QDateTime time(date, QTime(hour, minute, second), Qt::LocalTime);
                    if (!time.isValid()) continue;  // inside a daylight saving gap
                    const std::string text = DateTimeText(time);
                    const std::optional<QDateTime> parsed = ParseDateTimeText(text);
                    ASSERT_TRUE(parsed) << text;
                    EXPECT_EQ(*parsed, time) << text;
                }
            }
        }
    }
}

TEST(DateTimeTextTest, OtherTextsDoNotParse) {
    for (const char* text :
         {"", "2024-05-06 13:07:09", "2024年5月6日13时7分9", "2024年13月1日", "2024年2月30日",
          "2024年5月6日25时", "2024年5月6日13时60分", "2024年5月6日 13时", "x2024年5月6日"}) {
        EXPECT_FALSE(ParseDateTimeText(text)) << text;
    }
}

TEST(DateTimeTextTest, TimesTheClockSkipsDoNotParseAndRepeatedOnesDo) {
    // Berlin in 2026: 02:00 to 03:00 does not happen on 29 March and happens twice on 25 October.
    const test::LocalTimeZone berlin("Europe/Berlin");
    EXPECT_FALSE(ParseDateTimeText("2026年3月29日2时30分"));
    EXPECT_TRUE(ParseDateTimeText("2026年3月29日3时30分"));
    const std::optional<QDateTime> repeated = ParseDateTimeText("2026年10月25日2时30分");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(DateTimeText(*repeated), "2026年10月25日2时30分");
}

}  // namespace
}  // namespace lz
