#include "net/UrlParts.h"

#include <cctype>
#include <charconv>

#include "net/AsciiCase.h"
#include "net/CurlUrl.h"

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

// The scheme a reference starts with (RFC 3986: a letter, then letters, digits, "+", "-" or
// "."; then ":" before any "/", "?" or "#"); empty when it starts with none.
std::string_view SchemeOf(std::string_view reference) {
    const size_t colon = reference.find(':');
    if (colon == 0 || colon == std::string_view::npos) return {};
    if (reference.find_first_of("/?#") < colon) return {};
    if (!std::isalpha(static_cast<unsigned char>(reference[0]))) return {};
    for (char c : reference.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    return reference.substr(0, colon);
}

// libcurl, as browsers do, reads "http:///x" and "http:/x" as naming the host x. RFC 3986
// reads an empty authority in the one and none at all in the other, and an http URL without
// a host names no place.
bool NamesNoHost(std::string_view reference, std::string_view scheme) {
    if (!scheme.empty()) {
        reference.remove_prefix(scheme.size() + 1);
        if (!reference.starts_with("//")) return true;
    }
    if (!reference.starts_with("//")) return false;
    return reference.substr(2, reference.find_first_of("/?", 2) - 2).empty();
}

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool operator==(const Origin&) const = default;
};

std::optional<Origin> OriginOf(std::string_view url) {
    const CurlUrl parsed = ParsedUrl(url);
    if (!parsed) return std::nullopt;
    const std::optional<std::string> scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    const std::optional<std::string> host = UrlPart(parsed.get(), CURLUPART_HOST);
    const std::optional<std::string> port = UrlPart(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || host->empty() || !port) return std::nullopt;
    return Origin{AsciiLower(*scheme), AsciiLower(*host), *port};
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
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);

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

std::optional<std::string> AbsoluteLocation(std::string_view location, std::string_view base) {
    if (location.empty()) return std::string();
    const std::string_view scheme = SchemeOf(location);
    if (!scheme.empty() && !EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https"))
        return std::string(location);
    // The fragment goes first: libcurl 7.88 reads a reference that is a fragment alone as
    // the base's directory, where RFC 3986 reads the base itself.
    const std::string_view reference = location.substr(0, location.find('#'));
    if (NamesNoHost(reference, scheme)) return std::nullopt;
    const CurlUrl url = ParsedUrl(base);
    // Servers do put blanks into a Location; they go on the wire escaped, like any others.
    if (!url || (!reference.empty() && !SetUrlText(url.get(), reference, CURLU_ALLOW_SPACE)))
        return std::nullopt;
    curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
    const bool absolutePath = reference.starts_with('/') && !reference.starts_with("//");
    return UrlPart(url.get(), CURLUPART_URL, absolutePath ? CURLU_DEFAULT_PORT : 0);
}

bool SameOrigin(std::string_view a, std::string_view b) {
    const std::optional<Origin> first = OriginOf(a);
    const std::optional<Origin> second = OriginOf(b);
    return first && second && *first == *second;
}

}  // namespace lz
