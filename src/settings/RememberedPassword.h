#pragma once

#include <string>

namespace lz {

// What became of the credentials remembered for the next start after a password change.
enum class RememberedLogin {
    kUpToDate,   // they hold the new password, or they are not this user's (or there are none)
    kForgotten,  // the new password could not be stored, so they are gone: the next start offers none
    kStale,      // the new password could not be stored, nor the old one removed
};

// After a password change: when the credentials remembered for the next start are this
// user's, they take the new password, protected like any remembered password; when it
// cannot be protected or stored, they are forgotten where the store allows it.
RememberedLogin RememberChangedPassword(const std::string& userName, const std::string& newPassword);

}  // namespace lz
