#include "service/AccountState.h"

#include <condition_variable>
#include <mutex>

namespace lz {
namespace {

std::mutex& CredentialsLock() {
    static std::mutex lock;
    return lock;
}

// Told whenever the session comes to know its password again.
std::condition_variable& Settled() {
    static std::condition_variable settled;
    return settled;
}

}  // namespace

LoginCredentials AccountState::Credentials() const {
    std::lock_guard hold(CredentialsLock());
    return credentials_;
}

void AccountState::SetCredentials(std::string userName, std::string password) {
    {
        std::lock_guard hold(CredentialsLock());
        credentials_ = {std::move(userName), std::move(password)};
        knowledge_ = Knowledge::kKnown;
        changedPassword_.clear();
        onNewHeld_ = nullptr;
    }
    Settled().notify_all();
}

void AccountState::BeginPasswordChange(std::string newPassword) {
    std::lock_guard hold(CredentialsLock());
    knowledge_ = Knowledge::kChanging;
    changedPassword_ = std::move(newPassword);
    onNewHeld_ = nullptr;
}

void AccountState::EndPasswordChange(PasswordChangeEnd end, std::function<void()> onNewHeld) {
    {
        std::lock_guard hold(CredentialsLock());
        if (knowledge_ != Knowledge::kChanging) return;
        switch (end) {
            case PasswordChangeEnd::kAccepted:
                credentials_.password = changedPassword_;
                knowledge_ = Knowledge::kKnown;
                break;
            case PasswordChangeEnd::kRefused:
                knowledge_ = Knowledge::kKnown;
                break;
            case PasswordChangeEnd::kUnanswered:
                knowledge_ = Knowledge::kUnknown;
                onNewHeld_ = std::move(onNewHeld);
                break;
        }
        if (knowledge_ == Knowledge::kKnown) changedPassword_.clear();
    }
    Settled().notify_all();
}

std::variant<LoginCredentials, PasswordQuestion> AccountState::CredentialsForCall(bool waitForChange) {
    std::unique_lock hold(CredentialsLock());
    Settled().wait(hold, [&] {
        return knowledge_ == Knowledge::kKnown || knowledge_ == Knowledge::kUnknown ||
               (knowledge_ == Knowledge::kChanging && !waitForChange);
    });
    if (knowledge_ != Knowledge::kUnknown) return credentials_;
    knowledge_ = Knowledge::kFindingOut;
    return PasswordQuestion{credentials_.userName, credentials_.password, changedPassword_};
}

void AccountState::PasswordFound(std::optional<bool> newHeld) {
    std::function<void()> onNewHeld;
    {
        std::lock_guard hold(CredentialsLock());
        if (knowledge_ != Knowledge::kFindingOut) return;
        if (!newHeld) {
            knowledge_ = Knowledge::kUnknown;
        } else {
            if (*newHeld) {
                credentials_.password = changedPassword_;
                onNewHeld = std::move(onNewHeld_);
            }
            knowledge_ = Knowledge::kKnown;
            changedPassword_.clear();
            onNewHeld_ = nullptr;
        }
    }
    Settled().notify_all();
    if (onNewHeld) onNewHeld();
}

// Built on the first call; later calls return the same object.
AccountState& AccountState::Instance() {
    static AccountState state;
    return state;
}

}  // namespace lz
