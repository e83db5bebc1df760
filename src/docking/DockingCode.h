#pragma once

#include <string>
#include <string_view>

namespace lz::docking {

// Half-width and full-width spaces removed at both ends.
std::string TrimSpaces(std::string_view text);

// Delete, pause, resume and the join panel take a code only when it is longer than 12
// bytes in GBK.
bool IsFullCode(std::string_view code);

}  // namespace lz::docking
