#pragma once

#include <optional>
#include <string>

namespace lz {

// Protects the remembered password with a secret key that only this user can read:
// libsodium's secretbox (XSalsa20-Poly1305) with a random key kept in a file of mode 0600
// inside a directory of mode 0700, made on first use. The protected form is text, so it
// fits the remembered "user|password" value: "enc1:" + base64(nonce + ciphertext).
class CredentialProtector {
public:
    static constexpr const char* kPrefix = "enc1:";

    // The key lives in keyDirectory/credentials.key.
    explicit CredentialProtector(std::string keyDirectory);

    // The protected text, or nothing when no key could be made or stored (the caller then
    // remembers nothing rather than the password in the clear).
    std::optional<std::string> Protect(const std::string& password) const;

    // The password. A value without the prefix was written in the clear by an earlier
    // version and is returned as it is; a protected value that cannot be opened (key
    // lost, value tampered with) gives nothing.
    std::optional<std::string> Unprotect(const std::string& stored) const;

    // Where the key is kept by default: $LANZETONG_KEY_DIR, else
    // $XDG_CONFIG_HOME/lanzetong, else ~/.config/lanzetong.
    static std::string DefaultKeyDirectory();

private:
    std::optional<std::string> LoadKey(bool create) const;

    std::string keyDirectory_;
};

}  // namespace lz
