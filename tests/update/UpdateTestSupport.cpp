#include "UpdateTestSupport.h"

#include <fcntl.h>
#include <sodium.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace lz::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "lz-update-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the string must be writable and
    // afterwards holds the real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the test program.
    std::error_code error;
    fs::remove_all(path_, error);
}

// A file that is absent or cannot be opened gives an empty string, just like an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

DirectoryContents Contents(const fs::path& root) {
    DirectoryContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        // Asked first because is_directory follows links and would report a link to a directory as
        // "dir".
        if (entry.is_symlink()) {
            contents[name] = "link -> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            contents[name] = "dir";
        } else {
            contents[name] = ReadBytes(entry.path());
        }
    }
    return contents;
}

namespace {

std::string Base64(std::string_view bytes) {
    // The length includes the terminating NUL: 3 bytes need 5, four characters and the NUL, and
    // are cut back to 4 below.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating NUL
    return text;
}

// The secret key must have the full crypto_sign_SECRETKEYBYTES; libsodium gets no length to check.
std::string SignDetached(std::string_view message, const std::string& secretKey) {
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.data()));
    return signature;
}

}  // namespace

MinisignSigner::MinisignSigner()
    : keyId_(8, '\0'),
      publicKey_(crypto_sign_PUBLICKEYBYTES, '\0'),
      secretKey_(crypto_sign_SECRETKEYBYTES, '\0') {
    // Must come before the random and key calls. A repeated call returns 1, so only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium unusable");
    randombytes_buf(keyId_.data(), keyId_.size());
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey_.data()),
                        reinterpret_cast<unsigned char*>(secretKey_.data()));
}

// 2 + 8 + 32 = 42 bytes, which give 56 base64 characters without padding.
std::string MinisignSigner::PublicKeyLine() const {
    return Base64("Ed" + keyId_ + publicKey_);
}

std::string MinisignSigner::Sign(std::string_view bytes, std::string_view trustedComment,
                                 std::string_view algorithm) const {
    std::string message(bytes);
    // "ED" signs the 64-byte hash. With any other value the bytes are signed directly and the
    // value is just written in as the tag.
    if (algorithm == "ED") {
        std::string hash(crypto_generichash_BYTES_MAX, '\0');
        crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                           reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
        message = hash;
    }
    const std::string signature = SignDetached(message, secretKey_);
    // Covers the first signature and the comment text without its "trusted comment: " label, so a
    // changed comment breaks this signature and not the first.
    const std::string global = SignDetached(signature + std::string(trustedComment), secretKey_);
    return "untrusted comment: signature from a test key\n" +
           Base64(std::string(algorithm) + keyId_ + signature) +
           "\ntrusted comment: " + std::string(trustedComment) + "\n" + Base64(global) + "\n";
}

MinisignTool::MinisignTool(fs::path keyDirectory) : keys_(std::move(keyDirectory)) {}

MinisignTool::MinisignTool() : keys_(made_.Path()) {
    const fs::path& dir = keys_;
    if (RunAndWait({"minisign", "-G", "-W", "-q", "-p", (dir / "minisign.pub").string(), "-s",
                    (dir / "minisign.key").string()},
                   dir) != 0) {
        throw std::runtime_error("minisign -G failed: is the minisign program installed?");
    }
}

std::string MinisignTool::PublicKeyLine() const {
    // The second line of the public key file.
    const std::string file = ReadBytes(keys_ / "minisign.pub");
    const size_t start = file.find('\n') + 1;
    return file.substr(start, file.find('\n', start) - start);
}

std::string MinisignTool::Sign(std::string_view bytes, std::string_view trustedComment) const {
    TempDir scratch;
    const fs::path file = scratch.Path() / "file";
    WriteBytes(file, bytes);
    if (RunAndWait({"minisign", "-S", "-q", "-s", (keys_ / "minisign.key").string(), "-m", file.string(),
                    "-t", std::string(trustedComment)},
                   scratch.Path()) != 0) {
        throw std::runtime_error("minisign -S failed");
    }
    return ReadBytes(file.string() + ".minisig");
}

std::string WithFlippedTrustedComment(std::string signature) {
    const size_t at = signature.find("\ntrusted comment: ") + std::string_view("\ntrusted comment: ").size();
    signature[at] ^= 0x01;
    return signature;
}

std::string ZipArchive(const std::vector<ZipEntry>& entries) {
    TempDir scratch;
    const fs::path file = scratch.Path() / "package.zip";
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip_open failed");
    for (const ZipEntry& entry : entries) {
        zip_int64_t index = -1;
        if (entry.name.ends_with('/')) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // libzip does not copy this buffer and reads it in zip_close, so the entries must stay
            // alive until then.
            zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
            if (index >= 0)
                zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
        }
        if (index < 0) throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
        if (entry.unixMode) {
            // Unix modes occupy the upper 16 bits of the attributes: 0120777 becomes 0xA1FF0000.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             *entry.unixMode << 16);
        }
    }
    // The archive is written here, so the file can be read only after this succeeds.
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
    return ReadBytes(file);
}

bool WaitForFile(const fs::path& file) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

int RunAndWait(const std::vector<std::string>& argv, const fs::path& workingDirectory) {
    std::vector<char*> arguments;
    // posix_spawnp wants writable strings. The pointers lead into these copies, which must not be
    // resized afterwards; argv needs at least the program name.
    std::vector<std::string> copies = argv;
    for (std::string& argument : copies) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the directory in the child only; the test process keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself and does not report through a negative result.
    if (started != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace lz::test
