#include "net/UrlParts.h"

#include <cctype>
#include <charconv>

#include "net/AsciiCase.h"

namespace lz {
namespace {

// A port in the address, if it is one: 1 to 65535 written as digits only.
std::optional<int> PortNumber(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

// A scheme of its own ("ftp:", "javascript:"): letters, then letters, digits, "+", "-" or
// ".", then ":" before any "/", "?" or "#".
bool HasOtherScheme(std::string_view location) {
    const size_t colon = location.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    if (location.find_first_of("/?#") < colon) return false;
    if (!std::isalpha(static_cast<unsigned char>(location[0]))) return false;
    for (char c : location.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

bool HasHttpScheme(std::string_view url) {
    const std::string lower = AsciiLower(url.substr(0, 8));
    return lower.starts_with("http://") || lower == "https://";
}

std::optional<UrlParts> SplitUrl(std::string_view url) {
    if (url.empty()) return std::nullopt;
    UrlParts parts;
    const std::string lower = AsciiLower(url.substr(0, 8));
    size_t hostStart = 0;
    if (url.size() > 7 && lower == "https://") {
        parts.scheme = "https://";
        hostStart = 8;
    } else {
        parts.scheme = "http://";
        if (url.size() > 7 && lower.starts_with("http://")) hostStart = 7;
    }

    // The address ends where the path or the query starts: a "/" inside a query is no
    // path, and "host?q" has the path "/" (with the query after it). A "#" goes on the
    // wire escaped, as part of the address, so it ends nothing here either.
    const size_t authorityEnd = url.find_first_of("/?", hostStart);
    const std::string_view rest = authorityEnd == std::string_view::npos ? "" : url.substr(authorityEnd);
    parts.path = rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);
    std::string_view authority = url.substr(hostStart, authorityEnd - hostStart);

    // "user:password@" in front of the host names no host and no port.
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        parts.userInfo = std::string(authority.substr(0, at + 1));
        authority.remove_prefix(at + 1);
    }

    // The colon of an IPv6 address in brackets is no port separator.
    const size_t bracketEnd = authority.starts_with('[') ? authority.find(']') : 0;
    const size_t colon =
        bracketEnd == std::string_view::npos ? std::string_view::npos : authority.find(':', bracketEnd);
    if (colon == std::string_view::npos) {
        parts.port = parts.scheme == "https://" ? 443 : 80;
    } else {
        const std::optional<int> port = PortNumber(authority.substr(colon + 1));
        parts.port = port && *port > 10 ? *port : 80;
    }
    parts.host = std::string(authority.substr(0, colon));
    return parts;
}

std::string AbsoluteLocation(std::string_view location, std::string_view url) {
    if (location.empty() || HasHttpScheme(location) || HasOtherScheme(location)) return std::string(location);
    const std::optional<UrlParts> parts = SplitUrl(url);
    if (!parts) return std::string(location);
    if (location.starts_with("//")) return parts->scheme + std::string(location.substr(2));
    if (location.starts_with('/'))
        return parts->scheme + parts->userInfo + parts->host + ":" + std::to_string(parts->port) +
               std::string(location);

    // The directory of url's path: its last "/" before any query, never one of the scheme.
    // A "#" is part of the address on the wire (see SplitUrl), so it ends no path.
    const size_t hostStart = HasHttpScheme(url) ? url.find("//") + 2 : 0;
    const size_t pathEnd = url.find('?', hostStart);
    const std::string_view beforeQuery = url.substr(0, pathEnd);
    const size_t lastSlash = beforeQuery.rfind('/');
    if (lastSlash == std::string_view::npos || lastSlash < hostStart)
        return std::string(beforeQuery) + "/" + std::string(location);
    return std::string(url.substr(0, lastSlash + 1)) + std::string(location);
}

}  // namespace lz
