#pragma once

#include <filesystem>
#include <functional>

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
// A new, empty directory inside parent that only we can enter, with a name nobody
// else can predict. Empty path on failure.
std::filesystem::path MakeFreshDirectory(const std::filesystem::path& parent);
// Files of this platform have no hidden attribute; a file starting with a dot is not
// what is meant, so this leaves the file as it is.
void HideFile(const std::filesystem::path& file);

}  // namespace lz
