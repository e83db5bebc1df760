/*
 * Guards the program file during an update by a second hard link and clears away what updates
 * leave behind. The two clean-up functions take the directory lock themselves and do nothing when
 * it is held. KeepPreviousProgram and RestorePreviousProgram take no lock, so a caller running an
 * update must already hold it.
 */
#include "update/ProgramFiles.h"

#include <system_error>

#include "update/Platform.h"

namespace lz {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

void DeleteUnpackDirectories(const fs::path& directory) {
    std::error_code error;
    for (auto it = fs::directory_iterator(directory, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The prefix has 7 characters, so only names of exactly 13 match: ".dezoz-notes" with its
        // 12 is left alone. Symbolic links are skipped.
        if (name.starts_with(kUnpackDirectoryPrefix) && name.size() == kUnpackDirectoryPrefix.size() + 6 &&
            it->is_directory(error) && !it->is_symlink(error)) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

}  // namespace

ProgramFiles RunningProgram() {
    const fs::path self = OwnExecutablePath();
    return {self.parent_path(), self.filename().string()};
}

bool KeepPreviousProgram(const ProgramFiles& files) {
    // A link cannot be made onto a taken name, so a stale backup has to go first.
    DeleteFile(files.Backup());
    return LinkFile(files.Program(), files.Backup());
}

void RestorePreviousProgram(const ProgramFiles& files) {
    if (Exists(files.Program())) {
        // Renaming would not do here: while both names mean the same file, a rename changes
        // nothing and the backup would stay.
        DeleteFile(files.Backup());
    } else {
        RenameFile(files.Backup(), files.Program());
    }
}

void DeleteUpdateLeftovers(const ProgramFiles& files) {
    const auto lock = DirectoryLock::TryLock(files.directory);
    if (!lock) return;
    for (int round = 0; round < 10; ++round) {
        DeleteFile(files.Package());
        DeleteFile(files.OldLeftover());
        RestorePreviousProgram(files);
    }
    DeleteFile(files.PartialPackage());
    DeleteUnpackDirectories(files.directory);
}

void DeleteFinishedBackup(const ProgramFiles& files) {
    const auto lock = DirectoryLock::TryLock(files.directory);
    // Without a program file the backup may be the last copy, so it is kept.
    if (lock && Exists(files.Program())) DeleteFile(files.Backup());
}

}  // namespace lz
