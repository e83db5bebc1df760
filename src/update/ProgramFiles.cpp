#include "update/ProgramFiles.h"

#include "update/Platform.h"

namespace lz {

ProgramFiles RunningProgram() {
    const std::filesystem::path self = OwnExecutablePath();
    return {self.parent_path(), self.filename().string()};
}

void DeleteUpdateLeftovers(const ProgramFiles& files) {
    for (int round = 0; round < 10; ++round) {
        DeleteFile(files.Package());
        DeleteFile(files.OldLeftover());
        DeleteFile(files.Backup());
    }
}

}  // namespace lz
