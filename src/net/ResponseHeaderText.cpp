#include "net/ResponseHeaderText.h"

#include "net/AsciiCase.h"
#include "net/CookieJarText.h"

namespace lz {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view WithoutBlanks(std::string_view text) {
    text = WithoutLeadingBlanks(text);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Calls f(line) for every complete line (the CR LF not included) until f returns true.
template <class F>
void ForEachCompleteLine(std::string_view headers, F f) {
    // headers is a by-value view, so cutting the front off here leaves the caller's view alone.
    // Text after the last CR LF never reaches f.
    for (size_t end = headers.find("\r\n"); end != std::string_view::npos; end = headers.find("\r\n")) {
        if (f(headers.substr(0, end))) return;
        headers.remove_prefix(end + 2);
    }
}

std::string_view UpToSemicolon(std::string_view text) {
    // Without a semicolon find gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find(';'));
}

}  // namespace

std::vector<SetCookieLine> SetCookieLines(std::string_view headers) {
    constexpr std::string_view kName = "Set-Cookie:";
    std::vector<SetCookieLine> lines;
    ForEachCompleteLine(headers, [&lines, kName](std::string_view line) {
        if (!StartsWithIgnoringCase(line, kName)) return false;
        line.remove_prefix(kName.size());
        const std::string_view cookie = WithoutLeadingBlanks(UpToSemicolon(line));
        if (cookie.empty()) return false;
        bool secure = false;
        for (size_t cut = line.find(';'); cut != std::string_view::npos; cut = line.find(';')) {
            line.remove_prefix(cut + 1);
            const std::string_view attribute = UpToSemicolon(line);
            secure = secure ||
                     EqualsIgnoringCase(WithoutBlanks(attribute.substr(0, attribute.find('='))), "Secure");
        }
        lines.push_back({std::string(cookie), secure});
        return false;
    });
    return lines;
}

std::vector<std::string> SetCookieTexts(std::string_view headers) {
    std::vector<std::string> cookies;
    for (SetCookieLine& line : SetCookieLines(headers)) cookies.push_back(std::move(line.cookie));
    return cookies;
}

std::string ResponseCookiesText(std::string_view headers) {
    std::string text;
    for (const std::string& cookie : SetCookieTexts(headers)) {
        if (HasRemovalMarker(cookie)) continue;
        if (!text.empty()) text += "; ";
        text += cookie;
    }
    return text;
}

std::string ResponseCookieValue(std::string_view headers, std::string_view name) {
    const std::string withBlank = "Set-Cookie: " + std::string(name) + "=";
    const std::string withoutBlank = "Set-Cookie:" + std::string(name) + "=";
    // Each form gets a pass over the whole block, so a line with the blank wins over an earlier
    // one without it. The "=" ending the prefix keeps "id" from matching "id2=5".
    for (const std::string& prefix : {withBlank, withoutBlank}) {
        std::string value;
        bool found = false;
        ForEachCompleteLine(headers, [&](std::string_view line) {
            if (!StartsWithIgnoringCase(line, prefix)) return false;
            value = UpToSemicolon(line.substr(prefix.size()));
            found = true;
            return true;
        });
        // found, not the text, decides: a cookie present with an empty value ends the search as
        // well.
        if (found) return value;
    }
    return {};
}

std::string LocationValue(std::string_view headers) {
    constexpr std::string_view kName = "Location:";
    std::string value;
    ForEachCompleteLine(headers, [&value, kName](std::string_view line) {
        if (!StartsWithIgnoringCase(line, kName)) return false;
        value = WithoutBlanks(line.substr(kName.size()));
        // The first Location line ends the walk even when its value is blank.
        return true;
    });
    return value;
}

}  // namespace lz
