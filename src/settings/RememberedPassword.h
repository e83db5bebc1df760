#pragma once

#include <string>

namespace lz {

// After a password change: when the credentials remembered for the next start are this
// user's, they take the new password, protected like any remembered password; when it
// cannot be protected, they are forgotten.
void RememberChangedPassword(const std::string& userName, const std::string& newPassword);

}  // namespace lz
