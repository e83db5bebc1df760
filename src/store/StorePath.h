#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz {

// The directory levels of a record id: each GBK byte of the id in decimal without leading
// zeros, the texts of two bytes concatenated into one level; an odd last byte stands alone.
// "用户" (bytes 211 195 187 167) gives "211195" and "187167".
std::vector<std::string> IdLevels(std::string_view id);

// Whether a database, table or field name can become one piece of a path that names
// something inside the directory it is joined to: not ".", no "..", no separator, no NUL.
bool IsSafePathPiece(std::string_view name);

// base + "/" + piece, without doubling a separator that base already ends with.
std::string JoinPath(std::string_view base, std::string_view piece);

}  // namespace lz
