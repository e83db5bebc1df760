#pragma once

#include <cstdlib>
#include <string>

#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"

namespace lz::test {

// Sets the LANZETONG_* variables so that a client reading its settings at start-up
// talks to this simulator.
inline void ExportClientEnvironment(const lz::sim::Simulator& simulator) {
    for (const auto& [name, value] :
         lz::sim::ClientEnvironment([&simulator](lz::sim::Role role) { return simulator.Port(role); })) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
}

}  // namespace lz::test
