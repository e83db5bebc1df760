/*
 * Converts between millisecond local times and signed day counts, and reads the wall clock. Both
 * conversions measure from kDayZero and split at whole days, so below zero the sign belongs to the
 * day part while the time of day still runs forwards.
 */
#include "store/DateTime.h"

#include <cmath>
#include <ctime>

namespace lz {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::local_days kDayZero{std::chrono::year{1899} / 12 / 30};
constexpr double kMillisecondsPerDay = 86'400'000.0;
// The whole days of 1 January 100 and 31 December 9999, the range of the format.
constexpr double kFirstDay = -657'434.0;
constexpr double kLastDay = 2'958'465.0;
constexpr std::chrono::local_days kEndOfRange{std::chrono::year{10000} / 1 / 1};

}  // namespace

double ToDayCount(LocalDateTime dateTime) {
    auto day = std::chrono::floor<std::chrono::days>(dateTime);
    double wholeDays = static_cast<double>((day - kDayZero).count());
    double timeOfDay = static_cast<double>((dateTime - day).count()) / kMillisecondsPerDay;
    // For 29 December 1899 06:00 the day is -1 and the time 0.25; subtracting gives -1.25, whereas
    // adding would give -0.75.
    return wholeDays < 0 ? wholeDays - timeOfDay : wholeDays + timeOfDay;
}

std::optional<LocalDateTime> FromDayCount(double days) {
    // Checked before any conversion: a float-to-integer conversion out of range is undefined.
    if (!(days > kFirstDay - 1.0 && days < kLastDay + 1.0)) return std::nullopt;
    // trunc rounds toward zero, which mirrors ToDayCount: -1.25 gives day -1 and 0.25 of a day,
    // 21,600,000 ms. Both 0.25 and -0.25 mean 06:00 on day zero.
    double wholeDays = std::trunc(days);
    auto timeOfDay = milliseconds(std::llround(std::fabs(days - wholeDays) * kMillisecondsPerDay));
    const LocalDateTime moment =
        LocalDateTime(kDayZero) + std::chrono::days(static_cast<long long>(wholeDays)) + timeOfDay;
    // The last milliseconds of 9999 round up into the year 10000.
    if (moment >= LocalDateTime(kEndOfRange)) return std::nullopt;
    return moment;
}

LocalDateTime CurrentLocalDateTime() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto subSecond =
        std::chrono::duration_cast<milliseconds>(now.time_since_epoch()) % std::chrono::seconds(1);
    // % keeps the sign of a clock before 1970, so a negative remainder is moved into the range
    // below one second.
    if (subSecond < milliseconds(0)) subSecond += std::chrono::seconds(1);
    std::chrono::local_days day{std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return LocalDateTime(day) + std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
           std::chrono::seconds(local.tm_sec) + subSecond;
}

}  // namespace lz
