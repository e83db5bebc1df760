#pragma once

#include <string>
#include <string_view>

#include "service/ServiceCall.h"

namespace lz {

// One service call over a request object of its own. Called from a window handler, the
// window keeps repainting and serving workers while the transfer runs, but takes no user
// input, so the handler's order of effects holds.

// With the logged-in user's credentials.
std::string CallService(std::string_view method, const ServiceParams& params = {});
// The same, telling a call the server never answered from one it answered; timeoutMs is
// the time-out of each phase of the transfer.
ServiceAnswer CallServiceForAnswer(std::string_view method, const ServiceParams& params = {},
                                   int timeoutMs = kServiceTimeoutMs);

// The same, for a handler that shows the reply: the reply text when the server answered,
// else what happened (see service/UnansweredCallText.h), never an empty text or an error page.
std::string CallServiceForReply(std::string_view method, const ServiceParams& params = {},
                                int timeoutMs = kServiceTimeoutMs);

// With credentials that are being typed (login, registration).
std::string CallServiceAs(std::string_view method, std::string_view user, std::string_view password,
                          const ServiceParams& params = {});
// The same, telling a call the server never answered from one it answered.
ServiceAnswer CallServiceAsForAnswer(std::string_view method, std::string_view user,
                                     std::string_view password, const ServiceParams& params = {});
// The same, for a handler that shows the reply, as CallServiceForReply.
std::string CallServiceAsForReply(std::string_view method, std::string_view user, std::string_view password,
                                  const ServiceParams& params = {});

}  // namespace lz
