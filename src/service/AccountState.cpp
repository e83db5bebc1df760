#include "service/AccountState.h"

#include <mutex>

namespace lz {
namespace {

std::mutex& CredentialsLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

LoginCredentials AccountState::Credentials() const {
    std::lock_guard hold(CredentialsLock());
    return credentials_;
}

void AccountState::SetCredentials(std::string userName, std::string password) {
    std::lock_guard hold(CredentialsLock());
    credentials_ = {std::move(userName), std::move(password)};
}

void AccountState::SetPassword(std::string password) {
    std::lock_guard hold(CredentialsLock());
    credentials_.password = std::move(password);
}

AccountState& AccountState::Instance() {
    static AccountState state;
    return state;
}

}  // namespace lz
