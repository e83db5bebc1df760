#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz {

// The own cookie jar of HttpRequest is one text: "; " followed, for every cookie in the
// order it first arrived, by its name=value and "; ". A cookie is found by searching for
// "; " + name + "=". These are plain functions over that text, so that anything can feed
// them.
inline constexpr std::string_view kEmptyCookieJar = "; ";

// A cookie text whose last 8 bytes are "=deleted", "=DELETED" or "=Deleted": the server
// removes that cookie.
bool HasRemovalMarker(std::string_view cookie);

// Response cookies (name=value, attributes cut off) merged in header order. A new name is
// appended unless it is being removed; a known one is replaced in place or, with a removal
// marker, removed. keepRemoved leaves a known cookie alone when the server removes it or
// sends it with an empty value. Texts without "=" are ignored. True when the jar changed.
bool MergeResponseCookies(std::string& jar, const std::vector<std::string>& cookies, bool keepRemoved);

// False when the text would break the Cookie header: a line break would end it early (and
// let the rest pass as other headers), a NUL would cut it short.
bool FitsCookieHeader(std::string_view text);

// "a=1; b=2" given by a caller: every piece with a "=" is appended or replaces the stored
// cookie of its name. Pieces that do not fit the Cookie header are skipped. True when the
// jar changed.
bool MergeCookieText(std::string& jar, std::string_view text);

// "a; b=2": the cookies of these names are removed. True when anything was removed.
bool DeleteCookieNames(std::string& jar, std::string_view names);

// The value of the named cookie ("name=value" with withName); empty when it is not there.
std::string JarCookieValue(std::string_view jar, std::string_view name, bool withName);

// A caller's replacement jar in the jar's own framing: "; " in front unless it starts so,
// and a trailing "; " completed.
std::string FramedCookieJar(std::string_view replacement);

// The jar without its leading and trailing "; ": the Cookie header value.
std::string UnframedCookieJar(std::string_view jar);

}  // namespace lz
