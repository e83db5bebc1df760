/*
 * Wraps POSIX file calls for reading, replacing and removing small value files and their
 * directories. Replacement builds a hidden sibling of the target from its directory and name,
 * fills it through WriteAll, then renames it over the target. Failures come back as false or an
 * empty optional, and no state is kept between calls.
 */
#include "store/ValueFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace lz {
namespace {

constexpr mode_t kDirectoryMode = 0700;

bool WriteAll(int fd, std::string_view bytes) {
    // One write may take only part of the bytes: if 4 of 10 are taken, the next pass offers the
    // other 6.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool CreatePrivateDirectory(const std::string& path) {
    return ::mkdir(path.c_str(), kDirectoryMode) == 0;
}

bool RemoveTree(const std::string& path) {
    std::error_code error;
    // A missing path sets no error, so it counts as removed.
    std::filesystem::remove_all(path, error);
    return !error;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[4096];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        // End of file; an empty file therefore yields an empty string, not nullopt.
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

bool ReplaceFileBytes(const std::string& path, std::string_view bytes) {
    std::string pattern = DirectoryOf(path) + "/." + FileNameOf(path) + ".XXXXXX";
    // mkostemp writes the chosen name over the X's, so it needs a writable, NUL-terminated buffer;
    // rename and unlink then use that name.
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) return false;
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.data(), path.c_str()) == 0) return true;
    ::unlink(temporary.data());
    return false;
}

bool OverwriteAndRemove(const std::string& path, std::string_view bytes) {
    // O_NOFOLLOW makes the open fail on a symbolic link, so its target is not truncated; unlink
    // then removes the link itself.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        WriteAll(fd, bytes);
        ::close(fd);
    }
    return ::unlink(path.c_str()) == 0;
}

}  // namespace lz
