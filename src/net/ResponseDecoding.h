#pragma once

#include <string>
#include <string_view>

namespace lz {

// The bytes as UTF-8 text: every invalid or truncated sequence (overlong forms and
// surrogates included) becomes one U+FFFD, valid text passes unchanged.
std::string RepairUtf8(std::string_view bytes);

// The charset parameter of a Content-Type value, without quotes; empty when absent.
std::string DeclaredCharset(std::string_view contentType);

}  // namespace lz
