// The escaping that puts a request URL on the wire and the escaping of service values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "net/HttpRequest.h"
#include "service/TextOps.h"

namespace {

bool IsPrintableAsciiWithoutSpace(std::string_view text) {
    for (char c : text) {
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);

    // Whatever the text, the request line gets one token of printable ASCII: no space, no
    // line break, no fragment mark that would cut the path short.
    const std::string wire = lz::HttpRequest::WireUrl(url);
    LZ_FUZZ_CHECK(IsPrintableAsciiWithoutSpace(wire));
    LZ_FUZZ_CHECK(wire.find('#') == std::string::npos);
    LZ_FUZZ_CHECK(lz::HttpRequest::WireUrl(wire) == wire);

    const std::string escaped = lz::UrlEncodeUtf8(url);
    LZ_FUZZ_CHECK(IsPrintableAsciiWithoutSpace(escaped));
    LZ_FUZZ_CHECK(escaped.size() == 3 * url.size());
    return 0;
}
