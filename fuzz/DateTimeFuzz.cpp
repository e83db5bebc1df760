// The two forms in which a take time or a stored date-time comes back: the list's
// DateTimeText and the store's 8-byte day count.
#include <stdlib.h>
#include <time.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "numbers/DateTimeText.h"
#include "store/DateTime.h"

namespace {

// A zone with daylight saving time, so that texts naming a skipped or a repeated hour occur.
const bool kZoneSet = [] {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return true;
}();

// Year, month, day, hour, minute and second as a text writes them; units left out are 0.
std::array<int, 6> Units(std::string_view text) {
    std::array<int, 6> units{};
    size_t unit = 0;
    for (size_t i = 0; i < text.size() && unit < units.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int value = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
        units[unit++] = value;
    }
    return units;
}

void CheckText(std::string_view text) {
    const std::optional<QDateTime> parsed = lz::ParseDateTimeText(text);
    if (!parsed) return;
    LZ_FUZZ_CHECK(parsed->isValid());
    // What parses is the very local time the text names, and one the program could write.
    const std::string written = lz::DateTimeText(*parsed);
    LZ_FUZZ_CHECK(Units(written) == Units(text));
    const std::optional<QDateTime> again = lz::ParseDateTimeText(written);
    LZ_FUZZ_CHECK(again && again->date() == parsed->date() && again->time() == parsed->time());
}

void CheckDayCount(double days) {
    const std::optional<lz::LocalDateTime> moment = lz::FromDayCount(days);
    if (!moment) return;
    // A day count that names a date-time names one the format can hold again.
    const std::optional<lz::LocalDateTime> again = lz::FromDayCount(lz::ToDayCount(*moment));
    LZ_FUZZ_CHECK(again && *again == *moment);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)kZoneSet;
    CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double days = 0;
        std::memcpy(&days, data, sizeof days);
        CheckDayCount(days);
    }
    return 0;
}
