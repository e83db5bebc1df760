#include "store/StorePath.h"

#include "encoding/Gbk.h"

namespace lz {

std::vector<std::string> IdLevels(std::string_view id) {
    std::string bytes = Utf8ToGbk(id);
    std::vector<std::string> levels;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        std::string level = std::to_string(static_cast<unsigned char>(bytes[i]));
        if (i + 1 < bytes.size()) level += std::to_string(static_cast<unsigned char>(bytes[i + 1]));
        levels.push_back(std::move(level));
    }
    return levels;
}

// ".." is refused anywhere, so "a..b" fails too. The empty name passes, so emptiness has to be
// tested separately.
bool IsSafePathPiece(std::string_view name) {
    // "." names the directory it is joined to: a table "." would be the database itself.
    return name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string JoinPath(std::string_view base, std::string_view piece) {
    std::string path(base);
    // An empty base gives the bare piece, a relative path.
    if (!path.empty() && path.back() != '/') path += '/';
    path += piece;
    return path;
}

}  // namespace lz
