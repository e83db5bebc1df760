#include "encoding/Gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace lz {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; on an invalid or unconvertible sequence calls
    // onBad(out, in, left), which must append a replacement and advance past the sequence.
    template <class OnBad>
    std::string Run(std::string_view input, OnBad onBad) {
        std::string out;
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr - buffer);
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            onBad(out, in, inLeft);
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
    // iconv descriptors keep state, so each thread gets its own.
    thread_local Converter toGbk("GBK", "UTF-8");
    return toGbk.Run(utf8, [](std::string& out, char*& in, size_t& left) {
        size_t skip = std::min(left, Utf8SequenceLength(static_cast<unsigned char>(*in)));
        out.push_back('?');
        in += skip;
        left -= skip;
    });
}

std::string GbkToUtf8(std::string_view gbk) {
    thread_local Converter fromGbk("UTF-8", "GBK");
    return fromGbk.Run(gbk, [](std::string& out, char*& in, size_t& left) {
        out.append("\xEF\xBF\xBD");
        ++in;
        --left;
    });
}

int GbkLength(std::string_view utf8) {
    return static_cast<int>(Utf8ToGbk(utf8).size());
}

}  // namespace lz
