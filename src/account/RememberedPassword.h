#pragma once

#include <string>

namespace lz {

// After a password change: when the credentials remembered for the next start are this
// user's, they take the new password, protected like any remembered password.
void RememberChangedPassword(const std::string& userName, const std::string& newPassword);

}  // namespace lz
