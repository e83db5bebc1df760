#include "update/Installer.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "update/Platform.h"
#include "update/VersionCheck.h"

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

InstallOutcome CheckSignature(const fs::path& unpacked, const fs::path& entry, const MinisignPublicKey& key,
                              std::string_view version) {
    const fs::path file = unpacked / entry;
    const std::optional<std::string> signature = ReadSignature(file.string() + std::string(kSignatureSuffix));
    if (!signature) return {Step::Unsigned};
    std::string trustedComment;
    const SignatureVerdict verdict = VerifyMinisign(file, *signature, key, &trustedComment);
    if (verdict != SignatureVerdict::Valid) return {Step::Signature, UnpackResult::Unpacked, verdict};
    if (trustedComment != SignedFileComment(entry.generic_string(), version)) return {Step::OtherRelease};
    return {};
}

// The unpacked entries relative to the unpack directory, in name order: parents before
// children, and the same order on every file system.
std::vector<fs::path> UnpackedEntries(const fs::path& root) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        entries.push_back(fs::relative(it->path(), root));
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });
    return entries;
}

InstallOutcome CheckEveryFile(const fs::path& unpacked, const ProgramFiles& files,
                              const MinisignPublicKey& key, std::string_view version) {
    const fs::path program = unpacked / files.exeName;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(program, error))) return {Step::MissingProgram};
    if (InstallOutcome checked = CheckSignature(unpacked, files.exeName, key, version); !checked.Installed())
        return checked;

    for (const fs::path& entry : UnpackedEntries(unpacked)) {
        const fs::path file = unpacked / entry;
        if (fs::is_directory(fs::symlink_status(file, error)) || file == program) continue;
        if (IsSignature(file)) {
            if (!BelongsToASignedFile(file)) return {Step::StraySignature};
            continue;
        }
        if (InstallOutcome checked = CheckSignature(unpacked, entry, key, version); !checked.Installed())
            return checked;
    }
    return {};
}

// Lays files over the program directory one by one, remembering how to take each step
// back. A replaced file keeps a second name in the holding directory until the end, so
// that the moment a file is replaced (one atomic rename) is also the only moment it changes.
class Placement {
public:
    explicit Placement(fs::path holding) : holding_(std::move(holding)) {}

    bool Place(const fs::path& from, const fs::path& to) {
        std::error_code error;
        if (fs::is_directory(fs::symlink_status(from, error))) {
            if (fs::is_directory(fs::symlink_status(to, error))) return true;
            if (!fs::create_directory(to, error) || error) return false;
            steps_.push_back({to, {}, true});
            return true;
        }
        fs::path saved;
        if (fs::exists(fs::symlink_status(to, error))) {
            saved = holding_ / std::to_string(steps_.size());
            if (!LinkFile(to, saved)) return false;
        }
        if (!RenameFile(from, to)) {
            if (!saved.empty()) DeleteFile(saved);
            return false;
        }
        steps_.push_back({to, saved, false});
        return true;
    }

    // Last step first: files go back over the new ones, new files and directories go.
    void TakeBack() {
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            std::error_code error;
            if (step->madeDirectory) {
                fs::remove(step->target, error);
            } else if (!step->saved.empty()) {
                RenameFile(step->saved, step->target);
            } else {
                DeleteFile(step->target);
            }
        }
        steps_.clear();
    }

private:
    struct Step {
        fs::path target;
        fs::path saved;  // the file it replaced; empty when there was none
        bool madeDirectory;
    };
    fs::path holding_;
    std::vector<Step> steps_;
};

bool MoveEverything(const fs::path& unpacked, const ProgramFiles& files) {
    const fs::path program = unpacked / files.exeName;
    std::error_code error;
    const fs::perms runBits =
        fs::exists(files.Backup(), error) ? fs::status(files.Backup(), error).permissions() : fs::perms(0755);
    fs::permissions(program, runBits, error);
    if (error) return false;

    const fs::path holding = MakeFreshDirectory(files.directory, kUnpackDirectoryPrefix);
    if (holding.empty()) return false;
    Placement placement(holding);
    bool placed = true;
    for (const fs::path& entry : UnpackedEntries(unpacked)) {
        const fs::path from = unpacked / entry;
        // The signatures have done their work; the program runs without them.
        if (from == program || (IsSignature(from) && !fs::is_directory(fs::symlink_status(from, error))))
            continue;
        if (!(placed = placement.Place(from, files.directory / entry))) break;
    }
    // The program last: until it is in place, the previous one runs and can start again.
    if (placed) placed = placement.Place(program, files.Program());
    if (!placed) placement.TakeBack();
    fs::remove_all(holding, error);
    return placed;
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

std::string SignedFileComment(std::string_view entryName, std::string_view version) {
    return "file:" + std::string(entryName) + " version:" + std::string(version);
}

InstallOutcome InstallPackage(const ProgramFiles& files, std::string_view trustedKey,
                              std::string_view version, const UnpackLimits& limits) {
    const std::optional<MinisignPublicKey> key = ParseMinisignPublicKey(trustedKey);
    if (!key) return Refuse({}, files, {Step::NoTrustedKey});
    // Without a version, "version:" alone would match whatever the signer left empty.
    if (!IsVersion(version)) return Refuse({}, files, {Step::OtherRelease});

    const fs::path unpacked = MakeFreshDirectory(files.directory, kUnpackDirectoryPrefix);
    if (unpacked.empty()) return Refuse({}, files, {Step::Unpack, UnpackResult::Failed});
    if (const UnpackResult result = UnpackPackage(files.Package(), unpacked, limits);
        result != UnpackResult::Unpacked) {
        return Refuse(unpacked, files, {Step::Unpack, result});
    }
    if (InstallOutcome checked = CheckEveryFile(unpacked, files, *key, version); !checked.Installed()) {
        return Refuse(unpacked, files, checked);
    }
    if (!MoveEverything(unpacked, files)) return Refuse(unpacked, files, {Step::Move});
    Discard(unpacked, files);
    return {};
}

}  // namespace lz
