// The header block of an HTTP response as libcurl hands it over, line by line: status
// lines (interim, redirect and final) and header fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "net/ResponseHeaders.h"

namespace {

constexpr size_t kMaxBlock = 4096;

bool HasNoLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);

    if (const auto status = lz::ParseStatusLine(input)) {
        LZ_FUZZ_CHECK(status->status >= 100 && status->status <= 999);
        LZ_FUZZ_CHECK(HasNoLineBreak(status->reason));
    }

    lz::ResponseHeaderBlock block;
    std::string firstName;
    while (!input.empty()) {
        const size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end == std::string_view::npos ? end : end + 1);
        input.remove_prefix(line.size());
        if (!block.AddLine(line, kMaxBlock)) break;
        if (firstName.empty()) firstName = std::string(line.substr(0, line.find(':')));
    }

    // A status from a readable status line only, a reason phrase on one line, and every
    // header on a line of its own.
    LZ_FUZZ_CHECK(block.Status() == 0 || (block.Status() >= 100 && block.Status() <= 999));
    LZ_FUZZ_CHECK(block.Status() != 0 || block.StatusText().empty());
    LZ_FUZZ_CHECK(HasNoLineBreak(block.StatusText()));
    const std::string& lines = block.Lines();
    LZ_FUZZ_CHECK(lines.size() <= kMaxBlock);
    for (size_t start = 0; start < lines.size();) {
        const size_t end = lines.find("\r\n", start);
        LZ_FUZZ_CHECK(end != std::string::npos && end > start);
        LZ_FUZZ_CHECK(HasNoLineBreak(std::string_view(lines).substr(start, end - start)));
        start = end + 2;
    }

    const std::string value = lz::FindHeaderValue(lines, firstName);
    LZ_FUZZ_CHECK(HasNoLineBreak(value));
    LZ_FUZZ_CHECK(value.empty() || (value.front() != ' ' && value.back() != ' '));
    return 0;
}
