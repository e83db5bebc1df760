#include "store/DateTime.h"

#include <cmath>
#include <ctime>

namespace lz {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::local_days kDayZero{std::chrono::year{1899} / 12 / 30};
constexpr double kMillisecondsPerDay = 86'400'000.0;

}  // namespace

double ToDayCount(LocalDateTime dateTime) {
    auto day = std::chrono::floor<std::chrono::days>(dateTime);
    double wholeDays = static_cast<double>((day - kDayZero).count());
    double timeOfDay = static_cast<double>((dateTime - day).count()) / kMillisecondsPerDay;
    return wholeDays < 0 ? wholeDays - timeOfDay : wholeDays + timeOfDay;
}

LocalDateTime FromDayCount(double days) {
    double wholeDays = std::trunc(days);
    auto timeOfDay = milliseconds(std::llround(std::fabs(days - wholeDays) * kMillisecondsPerDay));
    return LocalDateTime(kDayZero) + std::chrono::days(static_cast<long long>(wholeDays)) + timeOfDay;
}

LocalDateTime CurrentLocalDateTime() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto subSecond =
        std::chrono::duration_cast<milliseconds>(now.time_since_epoch()) % std::chrono::seconds(1);
    if (subSecond < milliseconds(0)) subSecond += std::chrono::seconds(1);
    std::chrono::local_days day{std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    return LocalDateTime(day) + std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
           std::chrono::seconds(local.tm_sec) + subSecond;
}

}  // namespace lz
