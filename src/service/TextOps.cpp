#include "service/TextOps.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "encoding/Gbk.h"

namespace lz {
namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive search on ASCII letters; other bytes compare exactly, which is what
// the platform's text compare does for Chinese.
size_t FindIgnoringCase(std::string_view text, std::string_view part, size_t from) {
    if (part.empty()) return from <= text.size() ? from : std::string_view::npos;
    // Clamping from keeps the start iterator inside the text even when the position passed lies
    // past its end.
    auto it = std::search(text.begin() + std::min(from, text.size()), text.end(), part.begin(), part.end(),
                          [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
    return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    // Sized once: the pieces of a big reply stay where they were put.
    size_t count = 1;
    // Counts separators first; the count is an upper bound, as "a|b|" reserves three places and
    // fills two.
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + separator.size()))
        ++count;
    pieces.reserve(count);
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // For "a||b|" the loop has stored "a", "" and "b"; start now equals the text's size,
            // so no fourth piece is added.
            if (start < text.size()) pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    return pieces;
}

int Find(std::string_view text, std::string_view part) {
    size_t at = text.find(part);
    if (at == std::string_view::npos) return -1;
    // Positions start at 1. For "|" in "用户|x" the prefix takes six UTF-8 bytes but four GBK bytes,
    // so the result is 5.
    return GbkLength(text.substr(0, at)) + 1;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string TextBefore(std::string_view text, std::string_view marker) {
    size_t at = text.find(marker);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string TextAfterLast(std::string_view text, std::string_view marker) {
    size_t at = text.rfind(marker);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + marker.size()));
}

std::string TextBetween(std::string_view text, std::string_view left, std::string_view right) {
    const std::string quoteMarker = "#引号";
    std::string l = ReplaceAll(left, quoteMarker, "\"");
    std::string r = ReplaceAll(right, quoteMarker, "\"");
    size_t leftAt = FindIgnoringCase(text, l, 0);
    if (leftAt == std::string_view::npos) return {};
    size_t start = leftAt + l.size();
    // Searching from the end of the left marker skips a right marker that stands earlier; an empty
    // right marker matches at once and gives the empty text.
    size_t rightAt = FindIgnoringCase(text, r, start);
    if (rightAt == std::string_view::npos) return {};
    return std::string(text.substr(start, rightAt - start));
}

std::string UrlEncodeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    char escape[4];
    for (unsigned char byte : text) {
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        out.append(escape, 3);
    }
    return out;
}

std::string RemoveSpaces(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, " ", ""), "\u3000", "");
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    if (from.empty()) return std::string(text);
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        // Continues behind the match in the source, so inserted text is not searched again:
        // replacing "a" by "aa" ends, and removing "0|" from "00||" leaves "0|".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

long long LeadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        int digit = text[i] - '0';
        // Checked before multiplying, because signed overflow is undefined. With value
        // 922337203685477580 a digit 7 still fits LLONG_MAX while 8 returns the limit; for a
        // negative text, the limit LLONG_MIN is also the exact value of -9223372036854775808.
        if (value > (LLONG_MAX - digit) / 10) return negative ? LLONG_MIN : LLONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace lz
