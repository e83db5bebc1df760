#pragma once

#include <string>
#include <string_view>

#include "service/ServiceCall.h"

namespace lz {

// One service call with the logged-in user's credentials over a request object of its
// own. Called from a window handler, the window keeps repainting and serving workers while
// the transfer runs, but takes no user input, so the handler's order of effects holds.
std::string CallService(std::string_view method, const ServiceParams& params = {});

}  // namespace lz
