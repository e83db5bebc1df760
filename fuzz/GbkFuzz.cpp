// GBK decoding of wire bytes, and the way back for whatever text the program holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "encoding/Gbk.h"
#include "net/ResponseDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Any bytes decode to valid UTF-8, and the decoded text survives the way back unless a
    // replacement character stands for bytes that were no GBK.
    const std::string text = GbkToUtf8(bytes);
    LZ_FUZZ_CHECK(RepairUtf8(text) == text);
    const std::string back = Utf8ToGbk(text);
    LZ_FUZZ_CHECK(GbkLength(text) == static_cast<int>(back.size()));
    if (text.find("\xEF\xBF\xBD") == std::string::npos) LZ_FUZZ_CHECK(GbkToUtf8(back) == text);

    // The same bytes taken as (possibly broken) UTF-8 text from inside the program: every
    // character becomes GBK or one "?".
    const std::string encoded = Utf8ToGbk(bytes);
    LZ_FUZZ_CHECK(encoded.size() <= 2 * bytes.size());
    return 0;
}
