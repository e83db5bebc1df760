#include "update/PackageUnpacker.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace lz {
namespace {

// zip_discard closes without writing changes back, which suits an archive that is only read.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using OpenEntry = std::unique_ptr<zip_file_t, EntryCloser>;

// What the checking pass hands to the writing pass. The name keeps the final "/" of a directory.
struct Entry {
    zip_uint64_t index;
    std::string name;
    bool isDirectory;
};

// File kinds as a Unix archiver records them in the upper half of the attributes; they
// describe the archive, whatever system unpacks it.
constexpr zip_uint32_t kUnixKindMask = 0170000;
constexpr zip_uint32_t kUnixDirectory = 0040000;
constexpr zip_uint32_t kUnixFile = 0100000;

// Only plain files and directories may pass. Archives made elsewhere carry no kind and
// are taken by their names.
bool KindMatchesName(zip_t* archive, zip_uint64_t index, bool namedAsDirectory) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    if (system != ZIP_OPSYS_UNIX) return true;
    // Example: attributes 0x81A40000 shift down to 0100644, and the mask leaves 0100000, a plain
    // file. A symbolic link (0120777) leaves 0120000, which matches neither kind and is refused.
    const zip_uint32_t kind = (attributes >> 16) & kUnixKindMask;
    if (kind == 0) return true;
    return namedAsDirectory ? kind == kUnixDirectory : kind == kUnixFile;
}

UnpackResult ListEntries(zip_t* archive, const UnpackLimits& limits, std::uint64_t budget,
                         std::vector<Entry>& entries) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return UnpackResult::NotAnArchive;
    if (static_cast<zip_uint64_t>(count) > limits.maxEntries) return UnpackResult::TooManyEntries;

    std::set<std::string, std::less<>> seen;
    std::uint64_t announced = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        if (!rawName) return UnpackResult::NotAnArchive;
        std::string name = rawName;
        if (!IsSafeEntryName(name)) return UnpackResult::UnsafeEntry;
        const bool isDirectory = name.ends_with('/');
        if (!KindMatchesName(archive, index, isDirectory)) return UnpackResult::UnsafeEntry;
        // "a" and "a/" would land on the same path.
        std::string path = isDirectory ? name.substr(0, name.size() - 1) : name;
        if (!seen.insert(std::move(path)).second) return UnpackResult::UnsafeEntry;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return UnpackResult::NotAnArchive;
        if (stat.size > budget - announced) return UnpackResult::TooLarge;
        announced += stat.size;
        entries.push_back({index, std::move(name), isDirectory});
    }
    return UnpackResult::Unpacked;
}

UnpackResult ExtractFile(zip_t* archive, const Entry& entry, const std::filesystem::path& target,
                         std::uint64_t budget, std::uint64_t& inflated) {
    OpenEntry source(zip_fopen_index(archive, entry.index, 0));
    if (!source) return UnpackResult::Failed;
    // The directory is fresh and the names are unique, so nothing is there to overwrite.
    std::ofstream out(target, std::ios::binary);
    if (!out) return UnpackResult::Failed;

    std::vector<char> buffer(1 << 16);
    for (;;) {
        const zip_int64_t got = zip_fread(source.get(), buffer.data(), buffer.size());
        if (got < 0) return UnpackResult::Failed;
        if (got == 0) break;
        inflated += static_cast<std::uint64_t>(got);
        if (inflated > budget) return UnpackResult::TooLarge;
        if (!out.write(buffer.data(), got)) return UnpackResult::Failed;
    }
    out.close();
    return out ? UnpackResult::Unpacked : UnpackResult::Failed;
}

}  // namespace

bool IsSafeEntryName(std::string_view name) {
    // The ".." is searched as plain text, so a harmless "a..b" is refused too.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        // Where char is signed, UTF-8 bytes would be negative and fail the test for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\') return false;
    }
    // Only one "/" goes: "a/" becomes "a", while "a//" becomes "a/" and fails below on its empty
    // last part.
    if (name.ends_with('/')) name.remove_suffix(1);
    for (size_t start = 0;;) {
        const size_t end = name.find('/', start);
        // For the last part end is npos, and substr cuts the oversized length to what is left.
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == ".") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::uint64_t InflationBudget(const std::filesystem::path& directory, std::uint64_t limit) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(directory, error);
    if (error) return 0;
    return std::min<std::uint64_t>(limit, space.available);
}

UnpackResult UnpackPackage(const std::filesystem::path& archivePath, const std::filesystem::path& directory,
                           const UnpackLimits& limits) {
    const std::uint64_t budget = InflationBudget(directory, limits.maxInflatedBytes);
    int error = 0;
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) return UnpackResult::NotAnArchive;

    std::vector<Entry> entries;
    if (const UnpackResult listed = ListEntries(archive.get(), limits, budget, entries);
        listed != UnpackResult::Unpacked) {
        return listed;
    }

    std::uint64_t inflated = 0;
    for (const Entry& entry : entries) {
        const std::filesystem::path target = directory / entry.name;
        std::error_code made;
        std::filesystem::create_directories(entry.isDirectory ? target : target.parent_path(), made);
        if (made) return UnpackResult::Failed;
        if (entry.isDirectory) continue;
        if (const UnpackResult extracted = ExtractFile(archive.get(), entry, target, budget, inflated);
            extracted != UnpackResult::Unpacked) {
            return extracted;
        }
    }
    return UnpackResult::Unpacked;
}

}  // namespace lz
