#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace lz {

// The operating-system services of the self-update and of ending the program. Everything
// that would change on another platform lives behind these few functions.

// The running program file (/proc/self/exe). Read it before the file is renamed: the
// link follows the file.
std::filesystem::path OwnExecutablePath();

// Starts the program without arguments and without waiting for it. The new process
// lives in a session of its own, so it outlives us. False when it could not be started.
bool StartDetached(const std::filesystem::path& program);

// Ends the calling process at once with exit code 0: no exit handlers, no stream flushes,
// no joining of threads. Only this process ends. Returns only when a test handler is set.
void EndProcess();

// Tests replace the end of the process with their own handler (empty restores _exit).
void SetEndProcessHandlerForTests(std::function<void()> handler);

// File services. Failures are reported, never thrown; callers that ignore them may.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
bool DeleteFile(const std::filesystem::path& file);
// A second name for an existing file (a hard link); false when the name is taken or the
// file system cannot do it.
bool LinkFile(const std::filesystem::path& existing, const std::filesystem::path& newName);
// A new, empty directory inside parent that only we can enter, named prefix plus six
// characters nobody else can predict. Empty path on failure.
std::filesystem::path MakeFreshDirectory(const std::filesystem::path& parent, std::string_view prefix);
// Files of this platform have no hidden attribute; a file starting with a dot is not
// what is meant, so this leaves the file as it is.
void HideFile(const std::filesystem::path& file);

// An exclusive lock on a directory, shared with every process of the machine and held
// until the object is destroyed or the process ends in whatever way (a kill included).
class DirectoryLock {
public:
    // Empty when another holder has it (another process, or another lock object of this
    // one) or the directory cannot be opened.
    static std::optional<DirectoryLock> TryLock(const std::filesystem::path& directory);
    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&&) = delete;
    ~DirectoryLock();

private:
    explicit DirectoryLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace lz
