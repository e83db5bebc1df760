#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace lz {

// The key that seals the remembered password, kept as one item of the desktop's keyring
// (the Secret Service on the session bus: GNOME Keyring, KWallet, KeePassXC), which holds
// it encrypted under the user's login. A locked keyring asks the user through its own
// prompt. Every call gives up after the bound, or at once when stop is requested, and then
// counts as no keyring: a hung service must not keep the caller.
class SecretServiceKey {
public:
    // What the keyring manager shows, and what finds the item again.
    static constexpr const char* kSchema = "cn.lanzetong.client.CredentialKey";
    static constexpr const char* kLabel = "澜泽通用户端：记住的登录密码的密钥";
    static constexpr const char* kApplicationAttribute = "application";
    static constexpr const char* kApplication = "lanzetong";

    enum class Status { Found, Missing, Unavailable };
    struct Lookup {
        Status status = Status::Unavailable;
        std::string key;
    };

    explicit SecretServiceKey(std::chrono::milliseconds bound);

    // Unavailable: no session bus, no service, refused, or no answer in time.
    Lookup Find(std::stop_token stop = {}) const;
    // True once the keyring holds key in place of any earlier one.
    bool Store(const std::string& key, std::stop_token stop = {}) const;

private:
    std::chrono::milliseconds bound_;
};

}  // namespace lz
