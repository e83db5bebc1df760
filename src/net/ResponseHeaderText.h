#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz {

// Readers of the response header block as GetAllResponseHeaders gives it: "Name: value"
// lines, each ended by CR LF. A line without CR LF after it is incomplete and skipped;
// header names are matched ignoring letter case, at the start of a line only.

// The cookie text of every "Set-Cookie:" line, in header order: the bytes after the colon
// up to the first ";" (or the line end), leading blanks removed. Empty texts are skipped.
std::vector<std::string> SetCookieTexts(std::string_view headers);

struct SetCookieLine {
    std::string cookie;   // as SetCookieTexts gives it
    bool secure = false;  // an attribute after it is named "Secure" (letter case ignored)
};

// The lines of SetCookieTexts, each with the one attribute the cookie store keeps.
std::vector<SetCookieLine> SetCookieLines(std::string_view headers);

// Every cookie text without a removal marker, joined by "; ".
std::string ResponseCookiesText(std::string_view headers);

// The value of the cookie of that name, found as "Set-Cookie: name=" or "Set-Cookie:name="
// (letter case ignored), up to the first ";" or the line end; empty when absent.
std::string ResponseCookieValue(std::string_view headers, std::string_view name);

// The value of the first "Location:" line, blanks removed at both ends; empty when absent.
std::string LocationValue(std::string_view headers);

}  // namespace lz
