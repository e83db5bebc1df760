// An update package as the download leaves it: whatever the archive holds, unpacking
// writes nothing outside its target directory and nothing but plain files and directories.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "ScratchDirectory.h"
#include "update/PackageUnpacker.h"

namespace {

// The lines of a listing that lie outside the unpack directory.
std::string OutsideTarget(const std::string& listing) {
    std::string outside;
    for (size_t start = 0; start < listing.size();) {
        const size_t end = listing.find('\n', start);
        const std::string entry = listing.substr(start, end - start);
        if (!entry.starts_with("program/unpacked/") || entry == "program/unpacked/") outside += entry + "\n";
        start = end + 1;
    }
    return outside;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const lz::fuzz::ScratchDirectory scratch;
    const fs::path archive = scratch.Path() / "dezoz.zip";
    // The target sits inside a directory of its own, beside a file that must stay as it is.
    const fs::path box = scratch.Path() / "program";
    const fs::path target = box / "unpacked";
    const fs::path neighbour = box / "neighbour";
    fs::remove_all(box);
    fs::create_directories(target);
    std::ofstream(neighbour, std::ios::binary) << "kept";
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string before = lz::fuzz::Listing(scratch.Path());

    // Small limits: the bounds work the same way, and each run stays quick.
    lz::UnpackPackage(archive, target, lz::UnpackLimits{64, 1 << 20});

    // Everything new lies below the target, and none of it is a link.
    const std::string after = lz::fuzz::Listing(scratch.Path());
    LZ_FUZZ_CHECK(after.find(" -> link") == std::string::npos);
    LZ_FUZZ_CHECK(OutsideTarget(after) == OutsideTarget(before));
    std::ifstream kept(neighbour, std::ios::binary);
    std::string bytes;
    kept >> bytes;
    LZ_FUZZ_CHECK(bytes == "kept");
    fs::remove_all(box);
    return 0;
}
