/*
 * Takes a raw request target apart and can write it back in a form fit for printing. Parsing finds
 * the separators in the raw text and decodes each part only afterwards. The lookups and the
 * masking then work on the decoded keys, so a key name sent with percent escapes is still
 * recognised.
 */
#include "sim/RequestTarget.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace lz::sim {
namespace {

std::string Decode(std::string_view text) {
    // The false keeps a "+" as it is instead of turning it into a space.
    return httplib::detail::decode_url(std::string(text), false);
}

// Keys whose values unlock an account: the password itself and the answers to the
// security question, which authorise a password change.
bool IsSecretKey(std::string_view method, std::string_view key) {
    static constexpr std::array<std::string_view, 3> everywhere = {"password", "password1", "Answer"};
    if (std::find(everywhere.begin(), everywhere.end(), key) != everywhere.end()) return true;
    // The short names are masked only for the methods that use them for secrets; under other
    // methods their values are printed.
    if (method == "xg_mm") return key == "p" || key == "w";
    if (method == "xg_zl") return key == "w";
    if (method == "xg_aq") return key == "w" || key == "w1";
    return false;
}

void AppendPrintable(std::string& out, std::string_view text) {
    // The bytes must be unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative
    // and get escaped as control characters.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            // Four characters such as "\x0A" and the terminator.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
}

}  // namespace

RequestTarget ParseTarget(std::string_view rawTarget) {
    RequestTarget target;
    target.path = Decode(rawTarget);

    std::string_view rest = rawTarget;
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    // Whichever of the two comes first ends the method. "/yh_mx/y=2&n=5" gives method "yh_mx",
    // separator '/' and the keys y and n.
    size_t cut = rest.find_first_of("/?");
    target.method = Decode(rest.substr(0, cut));
    if (cut == std::string_view::npos) return target;
    target.separator = rest[cut];
    rest.remove_prefix(cut + 1);

    while (!rest.empty()) {
        size_t amp = rest.find('&');
        std::string_view piece = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (piece.empty()) continue;
        size_t eq = piece.find('=');
        std::string_view key = piece.substr(0, eq);
        // Only the first "=" cuts, so "a=b=c" has the value "b=c". A piece without one becomes a
        // key with an empty value.
        std::string_view value = eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1);
        target.keys.emplace_back(Decode(key), Decode(value));
    }
    return target;
}

// The result points into the keys and must not outlive them.
std::string_view ValueOf(const Keys& keys, std::string_view key) {
    for (const auto& [name, value] : keys) {
        if (name == key) return value;
    }
    return {};
}

// Tells a missing key from one sent with an empty value, which ValueOf cannot.
bool HasKey(const Keys& keys, std::string_view key) {
    return std::any_of(keys.begin(), keys.end(), [key](const auto& pair) { return pair.first == key; });
}

// Rebuilt from the parsed parts, so it may differ from the raw target: empty pieces are gone and a
// key sent without "=" gets one.
std::string MaskedTarget(const RequestTarget& target) {
    std::string out = "/";
    AppendPrintable(out, target.method);
    if (target.separator == '\0') return out;
    out += target.separator;
    bool first = true;
    for (const auto& [key, value] : target.keys) {
        if (!first) out += '&';
        first = false;
        AppendPrintable(out, key);
        out += '=';
        if (IsSecretKey(target.method, key)) {
            out += "***";
        } else {
            AppendPrintable(out, value);
        }
    }
    return out;
}

}  // namespace lz::sim
