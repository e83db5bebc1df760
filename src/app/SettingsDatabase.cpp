#include "app/SettingsDatabase.h"

#include "app/PrivateDirectory.h"
#include "service/TextOps.h"
#include "store/TableStore.h"

namespace lz {
namespace {

constexpr const char* kDatabase = "设置";
constexpr const char* kCredentialsTable = "商户信息";
constexpr const char* kCredentialsId = "用户";
constexpr const char* kCredentialsField = "用户";

}  // namespace

SettingsDatabase::SettingsDatabase(std::string storeRoot, CredentialProtector protector)
    : storeRoot_(std::move(storeRoot)), protector_(std::move(protector)) {}

std::string SettingsDatabase::Prepare() {
    if (std::string problem = PrivatePlaceProblem(storeRoot_); !problem.empty()) return problem;
    MakePrivateDirectories(storeRoot_);
    TableStore store;
    std::string error;
    store.CreateDatabase(storeRoot_, kDatabase, error);
    for (const char* table : {"归属地", "用户", "标识", kCredentialsTable}) store.CreateTable(table, error);
    store.OpenDatabase(storeRoot_, kDatabase);
    return protector_.StorageProblem();
}

bool SettingsDatabase::StoreIsPrivate() const {
    // Someone else's credentials planted there must not fill the login window, nor may ours
    // go where someone else can take them.
    return PrivatePlaceProblem(storeRoot_).empty();
}

std::optional<SettingsDatabase::Credentials> SettingsDatabase::ReadCredentials() const {
    auto credentials = ReadProtectedCredentials();
    if (credentials) credentials->password = OpenPassword(credentials->password);
    return credentials;
}

std::string SettingsDatabase::OpenPassword(const std::string& protectedPassword, std::stop_token stop) const {
    return protector_.Unprotect(protectedPassword, std::move(stop)).value_or("");
}

std::optional<SettingsDatabase::Credentials> SettingsDatabase::ReadProtectedCredentials() const {
    if (!StoreIsPrivate()) return std::nullopt;
    TableStore store;
    if (!store.OpenDatabase(storeRoot_, kDatabase)) return std::nullopt;
    std::string value, error;
    if (!store.ReadText(kCredentialsTable, kCredentialsId, kCredentialsField, value, error) ||
        value.empty()) {
        return std::nullopt;
    }
    auto pieces = Split(value, "|");
    if (pieces.size() < 2) return std::nullopt;
    return Credentials{pieces[0], pieces[1]};
}

bool SettingsDatabase::WriteCredentials(const std::string& userName, const std::string& password) const {
    if (!StoreIsPrivate()) return false;
    auto protectedPassword = protector_.Protect(password);
    if (!protectedPassword) return false;
    TableStore store;
    if (!store.OpenDatabase(storeRoot_, kDatabase)) return false;
    std::string error;
    return store.WriteText(kCredentialsTable, kCredentialsId, kCredentialsField,
                           userName + "|" + *protectedPassword, error);
}

bool SettingsDatabase::ForgetCredentials() const {
    TableStore store;
    if (store.OpenDatabase(storeRoot_, kDatabase)) {
        std::string error;
        store.DeleteValue(kCredentialsTable, kCredentialsId, kCredentialsField, error);
    }
    // Judged by what the next start would read: a value that was overwritten but could not
    // be removed is gone all the same.
    return !ReadProtectedCredentials();
}

}  // namespace lz
