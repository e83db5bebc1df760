#pragma once

#include <string>

namespace lz {

// True when every byte, turned to lower case, is a digit, a letter a to z, "@" or ".";
// a Chinese character never is.
bool IsPlainAccountName(const std::string& name);

// The first failed check of a login, in the order the login window makes them, or the
// empty text when the input may be sent.
std::string LoginInputProblem(const std::string& userName, const std::string& password);

struct RegistrationInput {
    std::string userName;
    std::string password;
    std::string confirmation;
    std::string contactQq;
    std::string realName;
    std::string alipayAccount;
    std::string securityAnswer;
};

// The first failed check of a registration, in the order of the registration window, or
// the empty text.
std::string RegistrationInputProblem(const RegistrationInput& input);

}  // namespace lz
