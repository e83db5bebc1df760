#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lz {

// libcurl's URL parser: the transport reads addresses the way libcurl connects to them.

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

// Sets the URL of the handle to the text, or, when the handle holds one already and the text
// is a relative reference, to where the reference leads from there. False when libcurl reads
// no URL in it; a NUL counts as unreadable, as libcurl would see the text cut short there.
bool SetUrlText(CURLU* url, std::string_view text, unsigned flags = 0);

// The URL libcurl reads in the text; nothing when it reads none.
CurlUrl ParsedUrl(std::string_view text);

// One part of a parsed URL; nothing when the URL has no such part.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned flags = 0);

}  // namespace lz
