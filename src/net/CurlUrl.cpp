#include "net/CurlUrl.h"

namespace lz {

bool SetUrlText(CURLU* url, std::string_view text, unsigned flags) {
    return text.find('\0') == std::string_view::npos &&
           curl_url_set(url, CURLUPART_URL, std::string(text).c_str(), flags) == CURLUE_OK;
}

CurlUrl ParsedUrl(std::string_view text) {
    CurlUrl url(curl_url());
    return url && SetUrlText(url.get(), text) ? std::move(url) : nullptr;
}

std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned flags) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace lz
