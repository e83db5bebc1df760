#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lz {

struct UrlParts {
    std::string scheme;  // "http://" or "https://"
    std::string host;
    int port = 80;
    std::string path;      // starts with "/"
    std::string userInfo;  // "user:password@" before the host, when the URL carries it
};

// Cuts a URL the way the request class addresses servers: a missing scheme is http, a
// missing port is 443 for https and 80 otherwise, and so is a port of 10 or below or one
// that is no number. The host ends at the first "/" or "?" and starts after any
// "user:password@". Nothing for the empty text.
std::optional<UrlParts> SplitUrl(std::string_view url);

// True when the text starts with "http://" or "https://", letter case ignored.
bool HasHttpScheme(std::string_view url);

// A Location value made absolute against the URL it answered: "/path" gets the scheme,
// user part, host and port of url (the port always written), "//host/path" the scheme, and a
// relative value the directory of url's path. Values with a scheme of their own stay as
// they are.
std::string AbsoluteLocation(std::string_view location, std::string_view url);

}  // namespace lz
