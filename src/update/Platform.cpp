#include "update/Platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

#include <mutex>
#include <system_error>

// POSIX leaves this declaration to the program. StartDetached passes it on so that the child gets
// our environment.
extern char** environ;

namespace lz {
namespace {

std::mutex endHandlerMutex;
std::function<void()> endHandler;

}  // namespace

std::filesystem::path OwnExecutablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

bool StartDetached(const std::filesystem::path& program) {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    if (posix_spawnattr_init(&attributes) != 0) return false;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        posix_spawnattr_destroy(&attributes);
        return false;
    }
    // A session of its own: the new program must not share our terminal's fate. It gets
    // the standard streams and none of our connections or files.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // argv wants writable characters, so it points into this copy, which must live until the spawn
    // call is over.
    std::string file = program.string();
    char* argv[] = {file.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawn(&child, file.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return result == 0;
}

void EndProcess() {
    std::function<void()> handler;
    {
        std::lock_guard lock(endHandlerMutex);
        // Copied under the mutex but called after its release, so a handler may itself set another
        // handler without deadlock.
        handler = endHandler;
    }
    if (handler) {
        handler();
        return;
    }
    _exit(0);
}

void SetEndProcessHandlerForTests(std::function<void()> handler) {
    std::lock_guard lock(endHandlerMutex);
    endHandler = std::move(handler);
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // An existing file at the new name is replaced. If both names are links to the same file,
    // nothing happens and success is reported.
    std::filesystem::rename(from, to, error);
    return !error;
}

bool DeleteFile(const std::filesystem::path& file) {
    return ::unlink(file.c_str()) == 0;
}

bool LinkFile(const std::filesystem::path& existing, const std::filesystem::path& newName) {
    return ::link(existing.c_str(), newName.c_str()) == 0;
}

std::filesystem::path MakeFreshDirectory(const std::filesystem::path& parent, std::string_view prefix) {
    // mkdtemp needs the six X at the end and overwrites them in place, so the string must be
    // writable and holds the final name afterwards.
    std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

void HideFile(const std::filesystem::path&) {}

std::optional<DirectoryLock> DirectoryLock::TryLock(const std::filesystem::path& directory) {
    // O_CLOEXEC keeps the descriptor out of programs we start; an inherited copy would hold the
    // lock after our own end.
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    // flock belongs to the open file, so a second lock object of this very process is
    // refused as well, and the kernel drops the lock with the process.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return DirectoryLock(descriptor);
}

DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept : descriptor_(other.descriptor_) {
    // Without this the moved-from object would close the descriptor and release the lock under its
    // new owner.
    other.descriptor_ = -1;
}

DirectoryLock::~DirectoryLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace lz
