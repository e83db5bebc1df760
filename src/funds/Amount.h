#pragma once

#include <string_view>

namespace lz {

// An amount typed into a box, read the way the platform reads a text as a number: the
// leading decimal number in single precision (sign, digits, one decimal point), 0 when
// the text does not begin with one.
float AmountOf(std::string_view text);

// True when amount is less than minimum, with the platform's tolerance of 0.0000001.
bool IsBelowMinimum(float amount, double minimum);

}  // namespace lz
