#pragma once

#include <string>

namespace lz {

// Creates every missing directory of path with mode 0700 (only this user may enter);
// existing directories are left as they are. True when path is a directory afterwards.
bool MakePrivateDirectories(const std::string& path);

}  // namespace lz
