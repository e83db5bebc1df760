#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lz {

struct UrlParts {
    std::string scheme;  // "http://" or "https://"
    std::string host;
    int port = 80;
    std::string path;  // starts with "/"
};

// Cuts a URL the way the request class addresses servers: a missing scheme is http, a
// missing port is 443 for https and 80 otherwise, and so is a port of 10 or below or one
// that is no number. The host ends at the first "/" or "?" and starts after any
// "user:password@". Nothing for the empty text.
std::optional<UrlParts> SplitUrl(std::string_view url);

// True when the text starts with "http://" or "https://", letter case ignored.
bool HasHttpScheme(std::string_view url);

// Where a redirect's Location leads from the URL that answered it (as that URL went on the
// wire), resolved by libcurl's URL parser the way RFC 3986 (section 5.2) resolves a
// reference: dot segments removed, a query alone keeps the base path, "//host" takes the
// base's scheme, and the fragment dropped, as it never goes on the wire. An absolute path
// gets the port written, the base's own or its scheme's default. A value with a scheme of
// its own other than http and https comes back unchanged, the empty text as itself.
// Nothing when the value names no place to go: an http URL without a host, a port out of
// range, an address libcurl cannot read.
std::optional<std::string> AbsoluteLocation(std::string_view location, std::string_view base);

// True when both URLs name the same origin: scheme, host (letter case ignored) and port, a
// missing port being the scheme's default. False when either of them names no host.
bool SameOrigin(std::string_view a, std::string_view b);

}  // namespace lz
