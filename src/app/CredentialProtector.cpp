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
#include "ui/BlockingCall.h"

namespace lz {
namespace {

constexpr size_t kKeyBytes = crypto_secretbox_KEYBYTES;
// Long enough to type the keyring's password into its prompt.
constexpr std::chrono::milliseconds kKeyringBound{30000};

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<std::string> ReadWhole(int fd, size_t expected) {
    std::string data(expected, '\0');
    size_t done = 0;
    while (done < expected) {
        ssize_t n = ::read(fd, data.data() + done, expected - done);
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
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.config/lanzetong";
}

std::optional<std::string> CredentialProtector::LoadKey(bool create) const {
    if (!SodiumReady()) return std::nullopt;
    const std::string path = keyDirectory_ + "/credentials.key";
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        auto key = ReadWhole(fd, kKeyBytes);
        ::close(fd);
        return key;
    }
    if (!create || !MakePrivateDirectories(keyDirectory_)) return std::nullopt;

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

std::optional<std::string> CredentialProtector::KeyringKey(bool create, std::stop_token stop) const {
    auto found = keyring_->Find(stop);
    if (found.status == SecretServiceKey::Status::Found) {
        // Another program's item under our name is no key of ours.
        if (found.key.size() == kKeyBytes) return std::move(found.key);
        sodium_memzero(found.key.data(), found.key.size());
        return std::nullopt;
    }
    if (found.status == SecretServiceKey::Status::Unavailable || !SodiumReady()) return std::nullopt;
    auto fileKey = LoadKey(false);
    if (!fileKey && !create) return std::nullopt;
    std::string key = fileKey ? *fileKey : std::string(kKeyBytes, '\0');
    if (!fileKey) randombytes_buf(key.data(), key.size());
    if (!keyring_->Store(key, stop)) {
        sodium_memzero(key.data(), key.size());
        return std::nullopt;
    }
    if (fileKey) {
        ::unlink((keyDirectory_ + "/credentials.key").c_str());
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
    const auto opens = [&](std::optional<std::string> key) {
        if (!key) return false;
        bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                                 nonce + crypto_secretbox_NONCEBYTES, cipherLength, nonce,
                                                 reinterpret_cast<const unsigned char*>(key->data())) == 0;
        sodium_memzero(key->data(), key->size());
        return opened;
    };
    // A value sealed while the keyring did not answer has its key in the file.
    if (keyring_ && opens(KeyringKey(false, stop))) return password;
    if (opens(LoadKey(false))) return password;
    return std::nullopt;
}

}  // namespace lz
