#include "settings/RememberedPassword.h"

#include "app/CredentialProtector.h"
#include "app/SettingsDatabase.h"
#include "service/ServerConfig.h"

namespace lz {

RememberedLogin RememberChangedPassword(const std::string& userName, const std::string& newPassword) {
    SettingsDatabase settings(ServerConfig::Instance().storeRoot, CredentialProtector::ForThisUser());
    const auto remembered = settings.ReadProtectedCredentials();
    // Another user's remembered login is none of this window's business.
    if (!remembered || remembered->userName != userName) return RememberedLogin::kUpToDate;
    if (settings.WriteCredentials(userName, newPassword)) return RememberedLogin::kUpToDate;
    // Offering the old password at the next start would only fail: better none at all.
    return settings.ForgetCredentials() ? RememberedLogin::kForgotten : RememberedLogin::kStale;
}

}  // namespace lz
