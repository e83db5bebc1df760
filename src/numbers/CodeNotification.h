#pragma once

#include <string>

namespace lz {

// Tells the desktop that a code has arrived, through the freedesktop notification service
// on the session bus: summary "验证码 <code>", body the number and the SMS, the client's
// icon, sorted as a received message of normal urgency. Where the service offers actions, the
// action "复制验证码" puts the code alone on the clipboard. A later code for the same number
// replaces that number's notification. Callable from any thread; returns at once. Without a
// session bus or a notification service nothing happens and nothing is reported.
void NotifyCodeArrived(const std::string& number, const std::string& code, const std::string& sms);

}  // namespace lz
