#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lz {

// Names of the directories a package is unpacked into, followed by six random characters.
inline constexpr std::string_view kUnpackDirectoryPrefix = ".dezoz-";

// The program file and the update's files next to it, all in the program directory.
struct ProgramFiles {
    std::filesystem::path directory;
    std::string exeName;

    std::filesystem::path Program() const { return directory / exeName; }
    // The previous program file, kept under a second name while an update runs.
    std::filesystem::path Backup() const { return directory / (exeName + ".gx"); }
    // The downloaded package.
    std::filesystem::path Package() const { return directory / "dezoz.zip"; }
    // The package while it is still arriving.
    std::filesystem::path PartialPackage() const { return directory / "dezoz.zip.part"; }
    // One more left-over name that every start removes.
    std::filesystem::path OldLeftover() const { return directory / "dezoz.exe.gx"; }
};

// The files of the running program, taken from its own path. Call it before an update
// renames the program file.
ProgramFiles RunningProgram();

// While an update runs, the program file stays where it is and Backup() names the same
// file a second time: a kill, a crash or a closed window at any moment still leaves a
// program that starts. False when the second name cannot be made.
bool KeepPreviousProgram(const ProgramFiles& files);

// Ends what KeepPreviousProgram began once an update is refused or broken off: the
// program file keeps or gets back its own name and the second name goes.
void RestorePreviousProgram(const ProgramFiles& files);

// The start-up clean-up of what a finished or abandoned update left behind: the package,
// "dezoz.exe.gx", the previous program file (given its name back when it is the only
// program file there), a half-downloaded package and unpacking directories. Ten rounds,
// failures ignored (the old process may still hold its file). Nothing is touched while
// an update of this directory is under way in any process.
void DeleteUpdateLeftovers(const ProgramFiles& files);

// The previous program file alone, once it has a successor and no update is under way.
void DeleteFinishedBackup(const ProgramFiles& files);

}  // namespace lz
