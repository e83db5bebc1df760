/*
 * Creates a path from its outermost directory inwards.
 */
#include "app/PrivateDirectory.h"

#include <sys/stat.h>

#include <cerrno>

namespace lz {

bool MakePrivateDirectories(const std::string& path) {
    // Searching from index 1 skips a leading slash: "/a/b" gives "/a", then "/a/b".
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST also covers a plain file, so stat decides.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace lz
