#pragma once

#include "service/ServerConfig.h"
#include "sim/ClientEnvironment.h"
#include "sim/Simulator.h"

namespace lz::test {

// Points the client's ServerConfig at a running simulator: every port, the host (which
// recomputes the ten base addresses), the update server and the number-segment service.
inline void PointClientAt(const lz::sim::Simulator& simulator) {
    using lz::sim::Role;
    ServerConfig& config = ServerConfig::Instance();
    config.ports.account = simulator.Port(Role::Account);
    config.ports.project = simulator.Port(Role::Project);
    config.ports.docking = simulator.Port(Role::Docking);
    config.ports.take = simulator.Port(Role::Take);
    config.ports.release = simulator.Port(Role::Release);
    config.ports.poll = simulator.Port(Role::Poll);
    config.ports.records = simulator.Port(Role::Records);
    config.ports.send = simulator.Port(Role::Send);
    config.ports.withdraw = simulator.Port(Role::Poll);
    config.ports.qr = simulator.Port(Role::Qr);
    config.SetHost(std::string(lz::sim::kLoopbackHost));
    config.updateBase = lz::sim::LoopbackAddress(simulator.Port(Role::Update));
    config.numberSegmentService = lz::sim::NumberSegmentUrl(simulator.Port(Role::NumberSegment));
}

}  // namespace lz::test
