#include "net/TlsPolicy.h"

#include "net/AsciiCase.h"

namespace lz {
namespace {

std::string InfoText(CURL* handle, CURLINFO info) {
    char* text = nullptr;
    curl_easy_getinfo(handle, info, &text);
    return text ? std::string(text) : std::string();
}

const char* OrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

}  // namespace

TlsPolicy::TlsPolicy(CURL* handle)
    : systemCaFile_(InfoText(handle, CURLINFO_CAINFO)), systemCaPath_(InfoText(handle, CURLINFO_CAPATH)) {}

void TlsPolicy::Apply(CURL* handle, const std::string& url, const std::string& caFile) const {
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // A platform with a CA of its own is trusted through that CA alone, not beside every
    // authority of the system's store.
    curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.empty() ? OrNull(systemCaFile_) : caFile.c_str());
    curl_easy_setopt(handle, CURLOPT_CAPATH, caFile.empty() ? OrNull(systemCaPath_) : nullptr);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, IsHttpsUrl(url) ? "https" : "http,https");
}

bool IsHttpsUrl(std::string_view url) {
    return AsciiLower(url.substr(0, 8)) == "https://";
}

}  // namespace lz
