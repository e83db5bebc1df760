#pragma once

#include <string>

#include "update/PackageUnpacker.h"
#include "update/ProgramFiles.h"

namespace lz {

// Everything an update works with: where the program lies, where updates come from,
// which version we are and whose signature we trust.
struct UpdatePlan {
    ProgramFiles files;
    std::string updateBase;
    std::string clientVersion;
    // Base64 line of the minisign public key whose signatures are accepted.
    std::string trustedKey;
    UnpackLimits limits;
    // The newer version the version file announced; every file of the package must be
    // signed for it. Empty until an update is announced.
    std::string announcedVersion;
};

// The running program, the update settings of ServerConfig and the publisher key built
// into the program. Read before the program file is moved aside.
UpdatePlan ProgramUpdatePlan();

}  // namespace lz
