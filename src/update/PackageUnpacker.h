#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace lz {

// Bounds that a package must keep before a single byte of it is written.
struct UnpackLimits {
    std::uint64_t maxEntries = 10000;
    // Over all entries together, far more than a client package needs. The unpacking
    // directory's file system must have it free as well. The sizes the archive announces
    // are checked before a byte is written, and the bytes are counted while inflating,
    // since the announced sizes cannot be trusted.
    std::uint64_t maxInflatedBytes = std::uint64_t{256} << 20;
};

enum class UnpackResult {
    Unpacked,
    NotAnArchive,
    UnsafeEntry,  // a name or an entry kind that could reach outside the directory
    TooManyEntries,
    TooLarge,  // more than the limit, or than the file system has free
    Failed,    // an unreadable entry or a file that could not be written
};

// Whether an entry name can only ever name a place inside the target directory: a
// relative path with "/" separators, no "..", no backslash, no control character, no
// empty or "." part (a directory entry ends with one "/").
bool IsSafeEntryName(std::string_view name);

// How many bytes may be inflated into the directory: the limit, or the space its file
// system has free for us when that is less (0 when it cannot be told).
std::uint64_t InflationBudget(const std::filesystem::path& directory, std::uint64_t limit);

// Unpacks every entry of the archive into the directory, which must exist and be empty.
// The whole archive is checked first (names, entry kinds, duplicates, count); anything but
// plain files and directories is refused. On any refusal or failure the caller discards
// the directory.
UnpackResult UnpackPackage(const std::filesystem::path& archive, const std::filesystem::path& directory,
                           const UnpackLimits& limits);

}  // namespace lz
