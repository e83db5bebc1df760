#pragma once

#include <string>

namespace lz {

// The local checks of the account settings windows, on texts already rid of their spaces.
// Each gives the message of the first failed check, in the windows' order, or the empty
// text when the change may be sent. Lengths are GBK byte lengths.

std::string PasswordChangeProblem(const std::string& answer, const std::string& newPassword,
                                  const std::string& confirmation);

std::string ProfileChangeProblem(const std::string& answer, const std::string& contactQq,
                                 const std::string& realName, const std::string& alipayAccount);

std::string SecurityChangeProblem(const std::string& oldAnswer, const std::string& newAnswer);

}  // namespace lz
