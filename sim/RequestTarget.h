#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lz::sim {

// Keys of a request in the order they came, percent-decoded (UTF-8 text).
using Keys = std::vector<std::pair<std::string, std::string>>;

// A request target cut the way the platform cuts it: "/" + method, then after a "/"
// (service methods) or a "?" (plain files and the number-segment service) the keys as
// "key=value" pieces joined by "&". Pieces are cut before they are decoded, so an escaped
// "&" or "=" inside a value stays in the value.
struct RequestTarget {
    std::string method;
    // The character after the method: '/', '?', or '\0' when nothing follows.
    char separator = '\0';
    Keys keys;
    // The whole target percent-decoded.
    std::string path;
};

RequestTarget ParseTarget(std::string_view rawTarget);

// Value of the first key of that name; the empty text when there is none.
std::string_view ValueOf(const Keys& keys, std::string_view key);
bool HasKey(const Keys& keys, std::string_view key);

// The target written back from its parts with secrets (passwords, security answers)
// replaced by "***" and control characters shown as "\xNN", for printing.
std::string MaskedTarget(const RequestTarget& target);

}  // namespace lz::sim
