#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/Role.h"

namespace lz::sim {

// Every server of the simulator listens here, and nowhere else.
inline constexpr std::string_view kLoopbackHost = "127.0.0.1";

// "127.0.0.1:" + port, the form of the client's base addresses.
std::string LoopbackAddress(int port);
// The number-segment address the client appends a number to ("...?tel="), over https when
// the simulator speaks TLS.
std::string NumberSegmentUrl(int port, bool tls = false);

// The LANZETONG_* variables, in a fixed order, that point a client at a simulator whose
// roles listen on these ports; with tls, over https (the CA file is the caller's to add).
std::vector<std::pair<std::string, std::string>> ClientEnvironment(const std::function<int(Role)>& portOf,
                                                                   bool tls = false);

}  // namespace lz::sim
