#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <string_view>

namespace lz {

// The take time of a number as the lists keep it: no leading zeros, no spaces, and the
// time part only down to its smallest non-zero unit, e.g. "2024年5月6日13时7分9秒",
// "2024年5月6日13时", "2024年5月6日". Milliseconds are dropped.
std::string DateTimeText(const QDateTime& localTime);

// The local date-time that a DateTimeText stands for; nothing for any other text, and for
// a time that the local clock skips (the hour lost when daylight saving time begins).
std::optional<QDateTime> ParseDateTimeText(std::string_view text);

}  // namespace lz
