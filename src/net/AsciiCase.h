/*
 * Folds the case of the 26 ASCII letters and leaves other bytes alone, whatever the locale. The
 * string forms work on a copy, and the comparison folds both sides byte by byte without building
 * one.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace lz {

// Letter case of protocol tokens (header names, methods, schemes) is ASCII-only.

inline char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return AsciiLower(c); });
    return lower;
}

inline std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

// The sizes must be compared first: std::equal takes its length from a and would read past the end
// of a shorter b.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace lz
