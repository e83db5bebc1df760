#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "net/ResponseHeaders.h"

namespace lz::fuzz {

// The header lines a response leaves behind when its raw bytes reach the request class
// the way libcurl hands them over: one call per line, each up to and including its LF.
inline std::string HeaderLinesOf(std::string_view raw) {
    constexpr size_t kMaxBlock = 8192;
    ResponseHeaderBlock block;
    while (!raw.empty()) {
        const size_t end = raw.find('\n');
        const std::string_view line = raw.substr(0, end == std::string_view::npos ? end : end + 1);
        raw.remove_prefix(line.size());
        if (!block.AddLine(line, kMaxBlock)) break;
    }
    return block.TakeLines();
}

// The input cut into its parts at every pair of NUL bytes (a single NUL stays inside a
// part, where it is worth trying); parts that are missing are empty.
template <size_t N>
std::array<std::string_view, N> PartsOf(std::string_view input) {
    std::array<std::string_view, N> parts{};
    for (size_t i = 0; i < N; ++i) {
        const size_t cut = i + 1 < N ? input.find(std::string_view("\0\0", 2)) : std::string_view::npos;
        parts[i] = input.substr(0, cut);
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 2);
    }
    return parts;
}

inline bool HasNoControlBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace lz::fuzz
