#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz {

// The small text operations every workflow uses on replies and inputs. Texts are
// UTF-8, so a separator can never match inside a double-byte character.

// Pieces between separators. The empty text gives none; an empty piece between two
// separators stays; the piece after the last separator counts only when not empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Byte position (from 1) of the first occurrence of part in the GBK form of text, or -1.
int Find(std::string_view text, std::string_view part);

bool Contains(std::string_view text, std::string_view part);

// Text before the first marker, or the empty text when it does not occur.
std::string TextBefore(std::string_view text, std::string_view marker);

// Text after the last marker, or the empty text when it does not occur.
std::string TextAfterLast(std::string_view text, std::string_view marker);

// Text between left and right, searched ignoring letter case; "#引号" in either marker
// stands for a double quote. The empty text when a marker is missing.
std::string TextBetween(std::string_view text, std::string_view left, std::string_view right);

// Every byte of the UTF-8 form as %XX with upper-case hex digits, letters included.
std::string UrlEncodeUtf8(std::string_view text);

// Removes the half-width space and the full-width space (GBK A1 A1, U+3000).
std::string RemoveSpaces(std::string_view text);

// Every occurrence of from replaced by to.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The value of the leading decimal digits (with an optional sign), 0 when there are none,
// the way the platform reads "a text as an integer".
long long LeadingInteger(std::string_view text);

}  // namespace lz
