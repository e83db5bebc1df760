#include "account/RememberedPassword.h"

#include "app/CredentialProtector.h"
#include "app/SettingsDatabase.h"
#include "service/ServerConfig.h"

namespace lz {

void RememberChangedPassword(const std::string& userName, const std::string& newPassword) {
    SettingsDatabase settings(ServerConfig::Instance().storeRoot, CredentialProtector::ForThisUser());
    const auto remembered = settings.ReadCredentials();
    // Another user's remembered login is none of this window's business.
    if (!remembered || remembered->userName != userName) return;
    settings.WriteCredentials(userName, newPassword);
}

}  // namespace lz
