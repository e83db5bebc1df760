#pragma once

#include <string>

namespace lz {

// The user name and password that every service request of the session carries.
struct LoginCredentials {
    std::string userName;
    std::string password;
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
    void SetCredentials(std::string userName, std::string password);
    // After the server has accepted a new password: every later request carries it.
    void SetPassword(std::string password);

    static AccountState& Instance();

private:
    LoginCredentials credentials_;
};

}  // namespace lz
