#include "funds/Amount.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace lz {

float AmountOf(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';

    const size_t start = at;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (std::isdigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0f;

    float value = 0.0f;
    const std::string_view number = text.substr(start, at - start);
    if (std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed).ec ==
        std::errc::result_out_of_range) {
        // Too large for single precision is infinite; too small is 0.
        const std::string_view whole = number.substr(0, number.find('.'));
        value = whole.find_first_not_of('0') == std::string_view::npos
                    ? 0.0f
                    : std::numeric_limits<float>::infinity();
    }
    return negative ? -value : value;
}

bool IsBelowMinimum(float amount, double minimum) {
    return static_cast<double>(amount) - minimum < -0.0000001;
}

}  // namespace lz
