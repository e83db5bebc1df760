#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lz::test {

// A directory of its own for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// What lies under a directory, byte for byte: every path relative to it with "dir",
// "link -> target" or the file's bytes.
using DirectoryContents = std::map<std::string, std::string>;
DirectoryContents Contents(const std::filesystem::path& root);

// Makes minisign signatures the way the minisign tool does, with a fresh key.
class MinisignSigner {
public:
    MinisignSigner();
    // The base64 line of the public key file.
    std::string PublicKeyLine() const;
    // algorithm "ED" signs the BLAKE2b-512 hash, the legacy "Ed" the bytes themselves.
    std::string Sign(std::string_view bytes,
                     std::string_view trustedComment = "timestamp:1700000000\tfile:test",
                     std::string_view algorithm = "ED") const;

private:
    std::string keyId_;
    std::string publicKey_;
    std::string secretKey_;
};

// A publisher's key made with the minisign program itself, which also signs, as a
// publisher signs a release: minisign -S -m <file> -t <trusted comment>.
class MinisignTool {
public:
    // A fresh key pair.
    MinisignTool();
    // The pair minisign.pub and minisign.key (without a password) in the directory.
    explicit MinisignTool(std::filesystem::path keyDirectory);
    // The base64 line of minisign.pub.
    std::string PublicKeyLine() const;
    // The .minisig file's text for these bytes.
    std::string Sign(std::string_view bytes, std::string_view trustedComment) const;

private:
    TempDir made_;
    std::filesystem::path keys_;
};

// The same signature with one byte of the trusted comment changed.
std::string WithFlippedTrustedComment(std::string signature);

struct ZipEntry {
    std::string name;
    std::string bytes;
    // Unix kind and permission bits as an archiver records them; none for a plain entry.
    std::optional<std::uint32_t> unixMode = std::nullopt;
};

inline constexpr std::uint32_t kUnixSymlink = 0120777;
inline constexpr std::uint32_t kUnixFifo = 0010644;
inline constexpr std::uint32_t kUnixPlainFile = 0100644;
inline constexpr std::uint32_t kUnixDirectoryMode = 0040755;

// A ZIP archive holding the entries in order, compressed with deflate.
std::string ZipArchive(const std::vector<ZipEntry>& entries);

// Waits until another process has made the file; false only when it never comes (after a
// minute, long enough for any machine).
bool WaitForFile(const std::filesystem::path& file);

// Runs a program with arguments, waits for it, returns its exit code (-1 when it could
// not run or did not exit normally).
int RunAndWait(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory);

}  // namespace lz::test
