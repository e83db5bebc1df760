#include "app/CredentialProtector.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "app/PrivateDirectory.h"
#include "service/HomeDirectory.h"
#include "ui/AsyncTask.h"

namespace lz {
namespace {

constexpr size_t kKeyBytes = crypto_secretbox_KEYBYTES;
// Long enough to type the keyring's password into its prompt.
constexpr std::chrono::milliseconds kKeyringBound{30000};

bool SodiumReady() {
    // sodium_init gives 0 the first time, 1 when already done and -1 on failure. The static runs
    // it once and keeps the outcome for later calls.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::string> ReadWhole(int fd, size_t expected) {
    std::string data(expected, '\0');
    size_t done = 0;
    while (done < expected) {
        ssize_t n = ::read(fd, data.data() + done, expected - done);
        // A file that ends early gives nothing, not a key padded with zeros.
        if (n <= 0) return std::nullopt;
        done += static_cast<size_t>(n);
    }
    return data;
}

std::string Base64(std::string_view bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string out(text.size(), '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

}  // namespace

CredentialProtector::CredentialProtector(std::string keyDirectory) : keyDirectory_(std::move(keyDirectory)) {}

CredentialProtector::CredentialProtector(std::string keyDirectory, SecretServiceKey keyring)
    : keyDirectory_(std::move(keyDirectory)), keyring_(std::move(keyring)) {}

CredentialProtector CredentialProtector::ForThisUser() {
    if (const char* dir = std::getenv("LANZETONG_KEY_DIR"); dir && *dir) return CredentialProtector(dir);
    std::chrono::milliseconds bound = kKeyringBound;
    if (const char* ms = std::getenv("LANZETONG_KEYRING_TIMEOUT_MS"); ms && *ms) {
        bound = std::chrono::milliseconds(std::strtol(ms, nullptr, 10));
    }
    return CredentialProtector(DefaultKeyDirectory(), SecretServiceKey(bound));
}

std::string CredentialProtector::DefaultKeyDirectory() {
    if (const char* dir = std::getenv("LANZETONG_KEY_DIR"); dir && *dir) return dir;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/lanzetong";
    const std::string home = UserHomeDirectory();
    return home.empty() ? std::string() : home + "/.config/lanzetong";
}

std::string CredentialProtector::KeyFile() const {
    return keyDirectory_ + "/credentials.key";
}

std::string CredentialProtector::StorageProblem() const {
    // With a keyring the directory is only where the key waits while the keyring is away;
    // it is judged all the same, since whatever lies there is read.
    if (keyDirectory_.empty()) return keyring_ ? std::string() : PrivatePlaceProblem(keyDirectory_);
    if (std::string problem = PrivatePlaceProblem(keyDirectory_); !problem.empty()) return problem;
    return PrivatePlaceProblem(KeyFile());
}

std::optional<std::string> CredentialProtector::LoadKey(bool create) const {
    // A key that someone else could have put there or could swap is no key of this user's.
    if (!SodiumReady() || keyDirectory_.empty() || !PrivatePlaceProblem(keyDirectory_).empty())
        return std::nullopt;
    const std::string path = KeyFile();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        struct stat info {};
        std::optional<std::string> key;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && IsPrivateToThisUser(info))
            key = ReadWhole(fd, kKeyBytes);
        ::close(fd);
        return key;
    }
    if (errno != ENOENT || !create || !MakePrivateDirectories(keyDirectory_)) return std::nullopt;

    // Write the new key under a temporary name and link it into place, so that a second
    // instance starting at the same moment ends up with the same key as this one.
    std::string key(kKeyBytes, '\0');
    randombytes_buf(key.data(), key.size());
    std::string temporary = path + ".XXXXXX";
    fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ::fchmod(fd, 0600);
    bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    sodium_memzero(key.data(), key.size());
    if (!linked && errno != EEXIST) return std::nullopt;
    return LoadKey(false);
}

void CredentialProtector::DropKeyFile() const {
    // Not ours to judge in a directory that is not the user's own.
    if (keyDirectory_.empty() || !PrivatePlaceProblem(keyDirectory_).empty()) return;
    ::unlink(KeyFile().c_str());
}

std::optional<std::string> CredentialProtector::KeyringKey(bool create, std::stop_token stop) const {
    auto found = keyring_->Find(stop);
    if (found.status == SecretServiceKey::Status::Found) {
        // Another program's item under our name is no key of ours.
        if (found.key.size() != kKeyBytes) {
            sodium_memzero(found.key.data(), found.key.size());
            return std::nullopt;
        }
        // A key file holding the very same key is what a move broken off between its two
        // steps (the keyring written, the file not yet deleted) left behind.
        if (auto fileKey = LoadKey(false)) {
            if (sodium_memcmp(fileKey->data(), found.key.data(), kKeyBytes) == 0) DropKeyFile();
            sodium_memzero(fileKey->data(), fileKey->size());
        }
        return std::move(found.key);
    }
    if (found.status == SecretServiceKey::Status::Unavailable || !SodiumReady()) return std::nullopt;
    auto fileKey = LoadKey(false);
    if (!fileKey && !create) return std::nullopt;
    std::string key = fileKey ? *fileKey : std::string(kKeyBytes, '\0');
    if (!fileKey) randombytes_buf(key.data(), key.size());
    // First into the keyring, then out of the file: broken off in between, the key is in
    // both, and the next answer of the keyring finishes the move.
    if (!keyring_->Store(key, stop)) {
        sodium_memzero(key.data(), key.size());
        return std::nullopt;
    }
    if (fileKey) {
        DropKeyFile();
        sodium_memzero(fileKey->data(), fileKey->size());
    }
    return key;
}

std::optional<std::string> CredentialProtector::Protect(const std::string& password) const {
    if (!keyring_) return ProtectHere(password);
    return ui::RunWithoutFreezing([&] { return ProtectHere(password); });
}

std::optional<std::string> CredentialProtector::ProtectHere(const std::string& password) const {
    std::optional<std::string> key;
    if (keyring_) key = KeyringKey(true, {});
    if (!key) key = LoadKey(true);
    if (!key) return std::nullopt;
    std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key->data()));
    sodium_memzero(key->data(), key->size());
    return std::string(kPrefix) + Base64(box);
}

std::optional<std::string> CredentialProtector::Unprotect(const std::string& stored,
                                                          std::stop_token stop) const {
    if (!keyring_) return UnprotectHere(stored, stop);
    return ui::RunWithoutFreezing([&] { return UnprotectHere(stored, stop); });
}

std::optional<std::string> CredentialProtector::UnprotectHere(const std::string& stored,
                                                              std::stop_token stop) const {
    std::string_view prefix = kPrefix;
    if (stored.compare(0, prefix.size(), prefix) != 0) return stored;
    auto box = FromBase64(std::string_view(stored).substr(prefix.size()));
    if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box->data());
    const size_t cipherLength = box->size() - crypto_secretbox_NONCEBYTES;
    std::string password(cipherLength - crypto_secretbox_MACBYTES, '\0');
    const auto opens = [&](const std::optional<std::string>& key) {
        return key && crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                                 nonce + crypto_secretbox_NONCEBYTES, cipherLength, nonce,
                                                 reinterpret_cast<const unsigned char*>(key->data())) == 0;
    };
    const auto forget = [](std::optional<std::string>& key) {
        if (key) sodium_memzero(key->data(), key->size());
    };
    std::optional<std::string> keyringKey = keyring_ ? KeyringKey(false, stop) : std::nullopt;
    if (opens(keyringKey)) {
        // The key in use is in the keyring: a key file beside it opens nothing of ours.
        forget(keyringKey);
        DropKeyFile();
        return password;
    }
    std::optional<std::string> fileKey = LoadKey(false);
    const bool opened = opens(fileKey);
    // Sealed while the keyring did not answer: now that it does, the key in use moves in,
    // in place of the one it held, and only then leaves the file.
    if (opened && keyringKey && keyring_->Store(*fileKey, stop)) DropKeyFile();
    forget(keyringKey);
    forget(fileKey);
    if (opened) return password;
    return std::nullopt;
}

}  // namespace lz
