#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sim/SimState.h"

namespace lz::sim {

// A verification SMS as platforms send them: the sender's tag in 【】, then the code.
std::string VerificationSms(std::string_view senderTag, std::string_view code);

// Makes the SMS of a taken number arrive now: the given text, or a verification SMS of the
// number's project with a fresh code. False when nobody holds the number.
bool InjectSms(SimState& state, std::string_view number, std::optional<std::string> text = std::nullopt);

}  // namespace lz::sim
