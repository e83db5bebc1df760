#pragma once

#include <filesystem>
#include <string>

namespace lz {

// The program file and the update's files next to it, all in the program directory.
struct ProgramFiles {
    std::filesystem::path directory;
    std::string exeName;

    std::filesystem::path Program() const { return directory / exeName; }
    // The previous program file, moved out of the way while an update runs.
    std::filesystem::path Backup() const { return directory / (exeName + ".gx"); }
    // The downloaded package.
    std::filesystem::path Package() const { return directory / "dezoz.zip"; }
    // One more left-over name that every start removes.
    std::filesystem::path OldLeftover() const { return directory / "dezoz.exe.gx"; }
};

// The files of the running program, taken from its own path. Call it before an update
// renames the program file.
ProgramFiles RunningProgram();

// The start-up clean-up: ten rounds of deleting the package, "dezoz.exe.gx" and the
// previous program file, failures ignored (the old process may still hold its file).
void DeleteUpdateLeftovers(const ProgramFiles& files);

}  // namespace lz
