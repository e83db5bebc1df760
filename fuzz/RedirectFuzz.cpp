// Where a redirect leads: the Location header of a response, resolved against the URL that
// was asked for as it went on the wire, and the URL the next hop then puts on the wire.
// Input: the URL asked for and the raw response header bytes, separated by two NUL bytes.
#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "HeaderLines.h"
#include "net/AsciiCase.h"
#include "net/HttpRequest.h"
#include "net/ResponseHeaderText.h"
#include "net/UrlParts.h"

namespace {

bool IsPrintableAsciiWithoutSpace(std::string_view text) {
    for (char c : text) {
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// A part of this URL as libcurl reads it when it connects; nothing when it reads no URL.
std::optional<std::string> PartOf(const std::string& url, CURLUPart part, unsigned flags = 0) {
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    char* text = nullptr;
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(handle.get(), part, &text, flags) != CURLUE_OK)
        return std::nullopt;
    std::string value = text;
    curl_free(text);
    return value;
}

std::optional<std::string> HostOf(const std::string& url) {
    const std::optional<std::string> host = PartOf(url, CURLUPART_HOST);
    return host ? std::optional(lz::AsciiLower(*host)) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [url, raw] = lz::fuzz::PartsOf<2>(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::string location = lz::LocationValue(lz::fuzz::HeaderLinesOf(raw));
    LZ_FUZZ_CHECK(lz::fuzz::HasNoControlBreak(location));
    LZ_FUZZ_CHECK(location.empty() || (location.front() != ' ' && location.back() != ' '));

    const std::optional<lz::UrlParts> parts = lz::SplitUrl(url);
    if (parts) {
        LZ_FUZZ_CHECK(parts->scheme == "http://" || parts->scheme == "https://");
        LZ_FUZZ_CHECK((parts->port >= 11 && parts->port <= 65535) || parts->port == 80);
        LZ_FUZZ_CHECK(parts->path.starts_with('/'));
    }

    const std::string base = lz::HttpRequest::WireUrl(url);
    const std::optional<std::string> absolute = lz::AbsoluteLocation(location, base);
    if (location.empty() || !absolute || !lz::HasHttpScheme(*absolute)) return 0;
    // The next hop: one token of printable ASCII on the request line, and no fragment.
    const std::string wire = lz::HttpRequest::WireUrl(*absolute);
    LZ_FUZZ_CHECK(IsPrintableAsciiWithoutSpace(wire));
    LZ_FUZZ_CHECK(absolute->find('#') == std::string::npos);

    // A Location with a host of its own leads to that host, the one before any fragment:
    // "http://b#@c/" leads to b, never to c.
    const std::string reference = location.substr(0, location.find('#'));
    if (lz::HasHttpScheme(location) || location.starts_with("//")) {
        const std::optional<std::string> named =
            HostOf(lz::HttpRequest::WireUrl((location.starts_with("//") ? "http:" : "") + reference));
        if (named) LZ_FUZZ_CHECK(HostOf(wire) == named);
        return 0;
    }
    // A Location without a host of its own ("/path", "path", "?query") leads to the host
    // that was asked, never to another one.
    // (A URL that names no host to us, "http:///x" say, is left out: libcurl reads a host
    // into it that nobody meant.)
    if (lz::HasHttpScheme(url) && !parts->host.empty()) {
        const std::optional<std::string> asked = HostOf(base);
        if (asked && !asked->empty()) LZ_FUZZ_CHECK(HostOf(wire) == asked);
    }
    // "/path" keeps its path (dot segments removed), whatever the URL asked carried after its
    // host; escapes are compared by what they stand for.
    if (location.starts_with('/') && lz::HasHttpScheme(url)) {
        const std::optional<std::string> path =
            PartOf(lz::HttpRequest::WireUrl("http://h" + reference), CURLUPART_PATH, CURLU_URLDECODE);
        if (path && PartOf(wire, CURLUPART_HOST))
            LZ_FUZZ_CHECK(PartOf(wire, CURLUPART_PATH, CURLU_URLDECODE) == path);
    }
    return 0;
}
