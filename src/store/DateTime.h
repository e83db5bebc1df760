#pragma once

#include <chrono>
#include <optional>

namespace lz {

// A wall-clock date and time without a time zone, to the millisecond.
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The store keeps a date-time the way the original platform did: a double counting days
// since 30 December 1899 00:00, the fraction being the time of day. Before that day the
// whole part counts backwards while the fraction still counts forwards, so -1.25 is
// 29 December 1899, 06:00.
double ToDayCount(LocalDateTime dateTime);
// The date-time of a day count, or nothing when the count is no date of that format: not a
// number, infinite, or outside its years 100 to 9999 (a value file can hold any 8 bytes).
std::optional<LocalDateTime> FromDayCount(double days);

// The current local date and time.
LocalDateTime CurrentLocalDateTime();

}  // namespace lz
