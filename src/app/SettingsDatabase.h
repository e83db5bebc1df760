#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "app/CredentialProtector.h"

namespace lz {

// The settings database "设置" under the store root: four tables, of which "商户信息"
// keeps the remembered credentials as "user name|protected password".
class SettingsDatabase {
public:
    SettingsDatabase(std::string storeRoot, CredentialProtector protector);

    // Creates the root (mode 0700), the database and its four tables; every failure is
    // ignored, since on later runs they exist already. Returns, for the user, why the
    // credentials cannot be remembered: a root or key place that is not the user's own or
    // that others may write (nothing is then read from it or written to it); empty when
    // all is well.
    std::string Prepare();

    struct Credentials {
        std::string userName;
        std::string password;  // empty when the protected part could not be opened
    };
    // The remembered credentials; nothing when none are stored or the value has no "|".
    std::optional<Credentials> ReadCredentials() const;
    // The same in two steps, for a caller that shows the user name before the password is
    // opened (the key may have to come from a slow keyring): the password still protected,
    // then opened (empty when it cannot be, or on a stop request).
    std::optional<Credentials> ReadProtectedCredentials() const;
    std::string OpenPassword(const std::string& protectedPassword, std::stop_token stop = {}) const;
    bool OpeningMayWait() const { return protector_.MayWaitForTheKeyring(); }
    // Remembers the credentials; false when they could not be protected or stored.
    bool WriteCredentials(const std::string& userName, const std::string& password) const;
    // Scrubs the remembered credentials: the next start offers none. False when they are
    // still there (a store that can be read but not written).
    bool ForgetCredentials() const;

private:
    bool StoreIsPrivate() const;

    std::string storeRoot_;
    CredentialProtector protector_;
};

}  // namespace lz
