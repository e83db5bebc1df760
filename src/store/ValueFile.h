#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lz {

// The file-system operations of the table store. The store keeps remembered credentials,
// so everything it creates is private to the user: directories 0700, files 0600.

bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);

// One directory; false when it exists already or cannot be made.
bool CreatePrivateDirectory(const std::string& path);

// The directory with everything in it.
bool RemoveTree(const std::string& path);

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces the file's content with bytes as one step: the bytes go to a temporary file in
// the same directory, reach the disk, and only then take the file's name. A crash or a full
// disk therefore leaves the earlier value or the new one, never a part of either.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes);

// Overwrites the file in place with bytes (so a reader that still holds it sees no old
// value), then removes it. True when the file was removed.
bool OverwriteAndRemove(const std::string& path, std::string_view bytes);

}  // namespace lz
