#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>

namespace lz {

// What every transfer of the client asks of TLS, whatever libcurl or the system would
// allow: TLS 1.2 at least, the peer's certificate and its name checked, against the CA
// file when one is given and the system's CA store otherwise. A transfer that starts on
// https follows redirects to https only.
class TlsPolicy {
public:
    // Reads libcurl's built-in CA store from the handle, before anything changed it.
    explicit TlsPolicy(CURL* handle);

    // caFile empty: the system's CA store.
    void Apply(CURL* handle, const std::string& url, const std::string& caFile) const;

private:
    std::string systemCaFile_;
    std::string systemCaPath_;
};

// True when the URL starts with "https://", letter case ignored.
bool IsHttpsUrl(std::string_view url);

}  // namespace lz
