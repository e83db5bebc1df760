#pragma once

#include <string>

namespace lz {

// What the client knows about the logged-in user; every member is a text exactly as
// received or typed. Written on the login path before any worker starts.
struct AccountState {
    std::string userName;
    std::string password;
    std::string balance;
    std::string withdrawable;
    std::string securityQuestion;
    std::string contactQq;
    std::string realName;
    std::string alipayAccount;
    std::string announcement;
    std::string serviceQq;

    static AccountState& Instance();
};

}  // namespace lz
