#pragma once

#include <string_view>

#include "update/Minisign.h"
#include "update/PackageUnpacker.h"
#include "update/ProgramFiles.h"

namespace lz {

struct InstallOutcome {
    enum class Step {
        Installed,
        NoTrustedKey,    // no usable publisher key: nothing can be accepted
        Unpack,          // see unpack
        MissingProgram,  // the package holds no program file
        Unsigned,        // a file without its ".minisig"
        StraySignature,  // a ".minisig" beside no file of the package
        Signature,       // see signature
        Move,            // a file could not be put into the program directory
    };
    Step step = Step::Installed;
    UnpackResult unpack = UnpackResult::Unpacked;
    SignatureVerdict signature = SignatureVerdict::Valid;

    bool Installed() const { return step == Step::Installed; }
};

// Installs the downloaded package (files.Package()) while the previous program file waits
// under files.Backup().
//
// The package is unpacked into a fresh directory inside the program directory. It is
// accepted only when it holds the program file and every file in it (the program first)
// carries a valid minisign signature "<file>.minisig" made with trustedKey, and every
// signature belongs to such a file; the package comes over plain HTTP, so no unsigned byte
// may reach the program directory. Accepted: every entry but the signatures moves into the
// program directory, replacing files, the program file last and with the run bits of the
// previous one. Refused: the unpacked files and the package
// are deleted and the previous program file gets its name back, so the program
// directory is as it was before the update began.
//
// The program passes PublisherKey(); tests pass keys of their own.
InstallOutcome InstallPackage(const ProgramFiles& files, std::string_view trustedKey,
                              const UnpackLimits& limits = {});

}  // namespace lz
