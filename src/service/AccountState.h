#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace lz {

// The user name and password that every service request of the session carries.
struct LoginCredentials {
    std::string userName;
    std::string password;
};

// After a change of password that got no answer, the server holds one of two passwords:
// the one the session had, or the one the change asked for.
struct PasswordQuestion {
    std::string userName;
    std::string oldPassword;
    std::string newPassword;
};

// How a change of password ended.
enum class PasswordChangeEnd {
    kAccepted,    // the server holds the new password
    kRefused,     // it kept the old one
    kUnanswered,  // no answer: it may hold either
};

// What the client knows about the logged-in user; every member is a text exactly as
// received or typed. Written on the login path before any worker starts; the account
// settings windows later replace some members on the window thread.
struct AccountState {
    std::string balance;
    std::string withdrawable;
    std::string securityQuestion;
    std::string contactQq;
    std::string realName;
    std::string alipayAccount;
    std::string announcement;
    std::string serviceQq;

    // The credentials are read by every worker while the window thread may change the
    // password, so they are only ever read and written whole, under a lock.
    LoginCredentials Credentials() const;
    // A login: the session knows its password again, whatever a change left open.
    void SetCredentials(std::string userName, std::string password);

    // A change of the password to newPassword is going out. Until it ends, calls of the
    // session wait in CredentialsForCall: the server may switch the moment it receives the
    // change, and a call carrying either password could then be turned away.
    void BeginPasswordChange(std::string newPassword);
    // The change has ended. Without an answer the next call finds out which password the
    // server holds (CredentialsForCall); onNewHeld runs, on that caller's thread, once it is
    // found to be the new one.
    void EndPasswordChange(PasswordChangeEnd end, std::function<void()> onNewHeld = {});

    // The credentials a call may go out with: waits while a change is in flight (unless
    // waitForChange is false, for the change itself) and while another caller finds out
    // which password the server holds. A PasswordQuestion means that no one knows yet and
    // that this caller is the one to find out: it must answer with PasswordFound.
    std::variant<LoginCredentials, PasswordQuestion> CredentialsForCall(bool waitForChange = true);
    // The answer to a PasswordQuestion: true when the server holds the new password, false
    // for the old one, nullopt when it could not be told (the next caller asks again).
    void PasswordFound(std::optional<bool> newHeld);

    static AccountState& Instance();

private:
    enum class Knowledge { kKnown, kChanging, kUnknown, kFindingOut };

    LoginCredentials credentials_;
    Knowledge knowledge_ = Knowledge::kKnown;
    std::string changedPassword_;
    std::function<void()> onNewHeld_;
};

}  // namespace lz
