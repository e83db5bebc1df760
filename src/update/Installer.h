#pragma once

#include <string>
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
        OtherRelease,    // a valid signature made for another file name or another version
        Move,            // a file could not be put into the program directory
    };
    Step step = Step::Installed;
    UnpackResult unpack = UnpackResult::Unpacked;
    SignatureVerdict signature = SignatureVerdict::Valid;

    bool Installed() const { return step == Step::Installed; }
};

// Installs the downloaded package (files.Package()) of the announced version while the
// previous program file waits under files.Backup().
//
// The package is unpacked into a fresh directory inside the program directory. It is
// accepted only when it holds the program file and every file in it carries a valid
// minisign signature "<file>.minisig" made with trustedKey whose trusted comment is
// exactly SignedFileComment(its own entry name, version), and every signature belongs to
// such a file. The package comes over the network: no unsigned byte may reach the program
// directory, and no signed file may stand in for another file or come from another
// release (an old one included).
//
// Accepted: every entry but the signatures moves into the program directory, replacing
// files, the program file last and with the run bits of the previous one. When a move
// fails midway, the files already moved are taken back and the files they replaced put
// back, so the directory is as it was. Refused or failed: the unpacked files and the
// package are deleted and the previous program file gets its name back, so the program
// directory is as it was before the update began.
//
// The program passes PublisherKey(); tests pass keys of their own.
InstallOutcome InstallPackage(const ProgramFiles& files, std::string_view trustedKey,
                              std::string_view version, const UnpackLimits& limits = {});

// The trusted comment that signs a file for a release: "file:<entry name> version:<version>",
// the entry name as the package holds it ("lanzetong", "skins/blue.txt"). A publisher makes
// it with: minisign -S -s <secret key> -m <file> -t "file:<file> version:<version>".
std::string SignedFileComment(std::string_view entryName, std::string_view version);

}  // namespace lz
