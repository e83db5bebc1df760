#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace lz {

// Bounds that a package must keep before a single byte of it is written.
struct UnpackLimits {
    std::uint64_t maxEntries = 10000;
    // Counted while inflating, over all entries together; the sizes the archive
    // announces are not trusted.
    std::uint64_t maxInflatedBytes = std::uint64_t{1} << 30;
};

enum class UnpackResult {
    Unpacked,
    NotAnArchive,
    UnsafeEntry,  // a name or an entry kind that could reach outside the directory
    TooManyEntries,
    TooLarge,
    Failed,  // an unreadable entry or a file that could not be written
};

// Whether an entry name can only ever name a place inside the target directory: a
// relative path with "/" separators, no "..", no backslash, no control character, no
// empty or "." part (a directory entry ends with one "/").
bool IsSafeEntryName(std::string_view name);

// Unpacks every entry of the archive into the directory, which must exist and be empty.
// The whole archive is checked first (names, entry kinds, duplicates, count); anything but
// plain files and directories is refused. On any refusal or failure the caller discards
// the directory.
UnpackResult UnpackPackage(const std::filesystem::path& archive, const std::filesystem::path& directory,
                           const UnpackLimits& limits);

}  // namespace lz
