/*
 * Turns received bytes into well-formed UTF-8 and picks the charset out of a Content-Type value.
 * RepairUtf8 walks the bytes once, asks RuleFor what may follow each non-ASCII lead byte, then
 * copies the sequence or puts U+FFFD in its place. DeclaredCharset works on its own, cutting the
 * value at semicolons. Neither keeps state between calls.
 */
#include "net/ResponseDecoding.h"

#include "net/AsciiCase.h"

namespace lz {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct SequenceRule {
    size_t continuationBytes;
    // Allowed range of the first continuation byte; it rules out overlong forms,
    // surrogates and code points above U+10FFFF.
    unsigned char firstLow;
    unsigned char firstHigh;
};

// Leaves rule unset when it returns false, so the caller must check the result before reading it.
// Stray continuation bytes, C0, C1 and F5 upwards have no rule.
bool RuleFor(unsigned char lead, SequenceRule& rule) {
    if (lead >= 0xC2 && lead <= 0xDF)
        rule = {1, 0x80, 0xBF};
    else if (lead == 0xE0)
        rule = {2, 0xA0, 0xBF};
    else if (lead == 0xED)
        rule = {2, 0x80, 0x9F};
    else if (lead >= 0xE1 && lead <= 0xEF)
        rule = {2, 0x80, 0xBF};
    else if (lead == 0xF0)
        rule = {3, 0x90, 0xBF};
    else if (lead >= 0xF1 && lead <= 0xF3)
        rule = {3, 0x80, 0xBF};
    else if (lead == 0xF4)
        rule = {3, 0x80, 0x8F};
    else
        return false;
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string RepairUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text.push_back(bytes[i++]);
            continue;
        }
        SequenceRule rule;
        if (!RuleFor(lead, rule)) {
            text.append(kReplacement);
            ++i;
            continue;
        }
        size_t end = i + 1;
        unsigned char low = rule.firstLow;
        unsigned char high = rule.firstHigh;
        while (end < bytes.size() && end - i <= rule.continuationBytes) {
            const auto next = static_cast<unsigned char>(bytes[end]);
            if (next < low || next > high) break;
            // Only the first continuation byte has a narrowed range; later ones may be anything
            // from 80 to BF.
            low = 0x80;
            high = 0xBF;
            ++end;
        }
        if (end - i == rule.continuationBytes + 1) {
            text.append(bytes.substr(i, end - i));
        } else {
            text.append(kReplacement);  // the broken sequence up to the byte that broke it
        }
        // The byte that broke a sequence is read again as a lead: E2 82 41 gives one U+FFFD, then
        // "A". end is at least i + 1, so the loop moves on.
        i = end;
    }
    return text;
}

std::string DeclaredCharset(std::string_view contentType) {
    size_t start = 0;
    // When start equals the size, the last piece is empty; end + 1 then passes the size and ends
    // the loop.
    while (start <= contentType.size()) {
        size_t end = contentType.find(';', start);
        if (end == std::string_view::npos) end = contentType.size();
        std::string_view parameter = TrimBlanks(contentType.substr(start, end - start));
        size_t equals = parameter.find('=');
        if (equals != std::string_view::npos &&
            EqualsIgnoringCase(TrimBlanks(parameter.substr(0, equals)), "charset")) {
            std::string_view value = TrimBlanks(parameter.substr(equals + 1));
            // The size check keeps a lone quote from counting as both the opening and the closing
            // one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
        start = end + 1;
    }
    return {};
}

}  // namespace lz
