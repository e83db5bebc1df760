#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "app/SecretServiceKey.h"

namespace lz {

// Protects the remembered password with a secret key that only this user can read:
// libsodium's secretbox (XSalsa20-Poly1305) with a random key made on first use. The key
// lives in the desktop's keyring when one is given and answers, else in a file of mode 0600
// inside a directory of mode 0700. The protected form is text, so it fits the remembered
// "user|password" value: "enc1:" + base64(nonce + ciphertext).
//
// A key file found while the keyring answers is moved into it, and deleted only once the
// keyring holds the key; a key file written while the keyring was locked or away moves in
// once the keyring answers again, in place of the key it held, since the remembered
// password is sealed with the file's. A key file beside the keyring's key in use goes. A
// key directory or key file that is not the user's own, or that others may write, is
// never used. Called from the window thread, a keyring call does not freeze the window.
class CredentialProtector {
public:
    static constexpr const char* kPrefix = "enc1:";

    // The key lives in keyDirectory/credentials.key.
    explicit CredentialProtector(std::string keyDirectory);
    // The key lives in the keyring, and in keyDirectory/credentials.key while the keyring
    // is missing.
    CredentialProtector(std::string keyDirectory, SecretServiceKey keyring);

    // As this user's client keeps it: in the keyring unless $LANZETONG_KEY_DIR asks for the
    // file; a keyring call gives up after $LANZETONG_KEYRING_TIMEOUT_MS (default 30000).
    static CredentialProtector ForThisUser();

    // The protected text, or nothing when no key could be made or stored (the caller then
    // remembers nothing rather than the password in the clear).
    std::optional<std::string> Protect(const std::string& password) const;

    // The password. A value without the prefix was written in the clear by an earlier
    // version and is returned as it is; a protected value that cannot be opened (key
    // lost, value tampered with) gives nothing. A stop request breaks off a keyring call
    // still under way, as if the keyring had not answered.
    std::optional<std::string> Unprotect(const std::string& stored, std::stop_token stop = {}) const;

    // Whether opening may have to wait for the keyring (its prompt, or one that hangs).
    bool MayWaitForTheKeyring() const { return keyring_.has_value(); }

    // Where the key is kept by default: $LANZETONG_KEY_DIR, else
    // $XDG_CONFIG_HOME/lanzetong, else ~/.config/lanzetong (the home from the password
    // database when HOME is unset); empty without any home.
    static std::string DefaultKeyDirectory();

    // Why the key directory or key file cannot be used, for the user; empty when they can.
    std::string StorageProblem() const;

private:
    std::optional<std::string> ProtectHere(const std::string& password) const;
    std::optional<std::string> UnprotectHere(const std::string& stored, std::stop_token stop) const;
    // The keyring's key, moving a key file in; with create a new key is made there. Nothing
    // when the keyring does not answer or will not hold it.
    std::optional<std::string> KeyringKey(bool create, std::stop_token stop) const;
    std::optional<std::string> LoadKey(bool create) const;
    std::string KeyFile() const;
    void DropKeyFile() const;

    std::string keyDirectory_;
    std::optional<SecretServiceKey> keyring_;
};

}  // namespace lz
