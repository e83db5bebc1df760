#pragma once

#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

namespace lz::fuzz {

// A private temporary directory for one fuzz process, removed when it ends. Targets that
// touch the file system work below it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanzetong-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every path below root, relative to it, with "/" after directories and " -> link" after
// symbolic links, so that two listings compare as texts.
inline std::string Listing(const std::filesystem::path& root) {
    std::set<std::string> entries;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        std::string entry = std::filesystem::relative(it->path(), root).string();
        if (it->is_symlink()) {
            entry += " -> link";
        } else if (it->is_directory()) {
            entry += "/";
        }
        entries.insert(std::move(entry));
    }
    std::string listing;
    for (const std::string& entry : entries) listing += entry + "\n";
    return listing;
}

}  // namespace lz::fuzz
