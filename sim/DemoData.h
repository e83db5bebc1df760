#pragma once

#include "sim/SimState.h"

namespace lz::sim {

// The demo account "demo01" / "demo123456" (normal kind) and the merchant "shop01" /
// "shop123456", with a notice and the service QQ, for trying the client by hand.
void LoadDemoData(SimState& state);

}  // namespace lz::sim
