#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace lz {

// Numbers are stored as their little-endian bytes (two's complement, IEEE 754), the byte
// order of the platform the store's files come from, whatever machine reads them now.

template <class T>
concept StoredNumber = (std::integral<T> && !std::same_as<T, bool>) || std::floating_point<T>;

template <StoredNumber T>
using StoredBits =
    std::conditional_t<sizeof(T) == 1, std::uint8_t,
                       std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                          std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

template <StoredNumber T>
std::string EncodeLittleEndian(T value) {
    auto bits = std::bit_cast<StoredBits<T>>(value);
    std::string bytes(sizeof(T), '\0');
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// The value held by the first sizeof(T) bytes; nothing when there are fewer.
template <StoredNumber T>
std::optional<T> DecodeLittleEndian(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) return std::nullopt;
    StoredBits<T> bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        bits |= static_cast<StoredBits<T>>(static_cast<StoredBits<T>>(static_cast<unsigned char>(bytes[i]))
                                           << (8 * i));
    }
    return std::bit_cast<T>(bits);
}

}  // namespace lz
