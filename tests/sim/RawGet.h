#pragma once

#include <httplib.h>

#include <optional>
#include <string>
#include <string_view>

#include "encoding/Gbk.h"

namespace lz::sim::test {

struct RawReply {
    int status = 0;
    std::string body;         // bytes as received
    std::string contentType;  // the Content-Type header

    std::string Utf8() const { return lz::GbkToUtf8(body); }
};

// One GET of a target that is sent exactly as given (already escaped), so a test controls
// every byte the server sees. Nothing when no reply came within the read time-out.
inline std::optional<RawReply> RawGet(int port, const std::string& target, int readTimeoutSeconds = 10) {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_read_timeout(readTimeoutSeconds, 0);
    httplib::Result result = client.Get(target.c_str());
    if (!result) return std::nullopt;
    return RawReply{result->status, result->body, result->get_header_value("Content-Type")};
}

}  // namespace lz::sim::test
