/*
 * Turns a downloaded package into the installed program, or puts the previous program back.
 * InstallPackage reads the key, unpacks into a fresh directory, checks the signatures there and
 * only then moves entries out, so a bad signature is found while the files are still set apart. A
 * stage that fails goes through Refuse, which cleans up and restores, and the InstallOutcome names
 * that stage.
 */
#include "update/Installer.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "update/Platform.h"

namespace lz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSignatureSuffix = ".minisig";
// A minisign signature is four short lines; anything bigger is not one.
constexpr std::streamsize kMaxSignatureBytes = 64 * 1024;

using Step = InstallOutcome::Step;

// The buffer holds one byte more than the limit, to tell a file of full size from a larger one:
// 65,536 bytes pass, 65,537 are refused. A shorter file ends the read with eof and fail set, which
// is normal, so only bad counts as an error.
std::optional<std::string> ReadSignature(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(kMaxSignatureBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || in.gcount() > kMaxSignatureBytes) return std::nullopt;
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

bool IsSignature(const fs::path& file) {
    return file.filename().string().ends_with(kSignatureSuffix);
}

// A signature is accepted only beside the file it signs: a plain file of the package
// that is no signature itself (and whose own check reads it).
bool BelongsToASignedFile(const fs::path& signature) {
    // The caller has already seen the suffix, so the subtraction cannot wrap. "data.bin.minisig"
    // is looked up as "data.bin", while "data.bin.minisig.minisig" leaves another signature and is
    // turned down.
    const std::string name = signature.string();
    const fs::path file = name.substr(0, name.size() - kSignatureSuffix.size());
    std::error_code error;
    return !IsSignature(file) && fs::is_regular_file(fs::symlink_status(file, error));
}

// A signature that is missing, unreadable or too big counts as Unsigned. The default outcome reads
// as Installed, but from here it means only that this one file passed.
InstallOutcome CheckSignature(const fs::path& file, const MinisignPublicKey& key) {
    const std::optional<std::string> signature = ReadSignature(file.string() + std::string(kSignatureSuffix));
    if (!signature) return {Step::Unsigned};
    const SignatureVerdict verdict = VerifyMinisign(file, *signature, key);
    if (verdict != SignatureVerdict::Valid) return {Step::Signature, UnpackResult::Unpacked, verdict};
    return {};
}

// The unpacked entries relative to the unpack directory, parents before children.
std::vector<fs::path> UnpackedEntries(const fs::path& root) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        entries.push_back(fs::relative(it->path(), root));
    }
    return entries;
}

InstallOutcome CheckEveryFile(const fs::path& unpacked, const ProgramFiles& files,
                              const MinisignPublicKey& key) {
    const fs::path program = unpacked / files.exeName;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(program, error))) return {Step::MissingProgram};
    if (InstallOutcome checked = CheckSignature(program, key); !checked.Installed()) return checked;

    for (const fs::path& entry : UnpackedEntries(unpacked)) {
        const fs::path file = unpacked / entry;
        if (fs::is_directory(fs::symlink_status(file, error)) || file == program) continue;
        if (IsSignature(file)) {
            if (!BelongsToASignedFile(file)) return {Step::StraySignature};
            continue;
        }
        if (InstallOutcome checked = CheckSignature(file, key); !checked.Installed()) return checked;
    }
    return {};
}

// Creates a single directory level, so a parent has to come before its contents: "lib" before
// "lib/a.dat". A directory that already exists is no error. A link in its place is refused,
// because symlink_status does not follow it and later files would land wherever it points.
bool MoveInto(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(from, error))) {
        fs::create_directory(to, error);
        return !error && fs::is_directory(fs::symlink_status(to, error));
    }
    return RenameFile(from, to);
}

bool MoveEverything(const fs::path& unpacked, const ProgramFiles& files) {
    const fs::path program = unpacked / files.exeName;
    std::error_code error;
    // The permissions are set while the file is still in the unpack directory, so it takes over
    // the program's name already carrying them. Without a backup to copy from, 0755 is used.
    const fs::perms runBits =
        fs::exists(files.Backup(), error) ? fs::status(files.Backup(), error).permissions() : fs::perms(0755);
    fs::permissions(program, runBits, error);
    if (error) return false;

    for (const fs::path& entry : UnpackedEntries(unpacked)) {
        const fs::path from = unpacked / entry;
        // The signatures have done their work; the program runs without them.
        if (from == program || (IsSignature(from) && !fs::is_directory(fs::symlink_status(from, error))))
            continue;
        if (!MoveInto(from, files.directory / entry)) return false;
    }
    // Comes last, so that a failed move above leaves the program's name untaken by the new file.
    return RenameFile(program, files.Program());
}

// An empty path means that no directory was made; then only the package is deleted.
void Discard(const fs::path& unpacked, const ProgramFiles& files) {
    std::error_code error;
    if (!unpacked.empty()) fs::remove_all(unpacked, error);
    DeleteFile(files.Package());
}

InstallOutcome Refuse(const fs::path& unpacked, const ProgramFiles& files, InstallOutcome outcome) {
    Discard(unpacked, files);
    RestorePreviousProgram(files);
    return outcome;
}

}  // namespace

InstallOutcome InstallPackage(const ProgramFiles& files, std::string_view trustedKey,
                              const UnpackLimits& limits) {
    const std::optional<MinisignPublicKey> key = ParseMinisignPublicKey(trustedKey);
    if (!key) return Refuse({}, files, {Step::NoTrustedKey});

    const fs::path unpacked = MakeFreshDirectory(files.directory, kUnpackDirectoryPrefix);
    if (unpacked.empty()) return Refuse({}, files, {Step::Unpack, UnpackResult::Failed});
    if (const UnpackResult result = UnpackPackage(files.Package(), unpacked, limits);
        result != UnpackResult::Unpacked) {
        return Refuse(unpacked, files, {Step::Unpack, result});
    }
    if (InstallOutcome checked = CheckEveryFile(unpacked, files, *key); !checked.Installed()) {
        return Refuse(unpacked, files, checked);
    }
    if (!MoveEverything(unpacked, files)) return Refuse(unpacked, files, {Step::Move});
    // Directories were created anew rather than moved, and the signatures stayed behind, so the
    // unpack directory still has contents to delete.
    Discard(unpacked, files);
    return {};
}

}  // namespace lz
