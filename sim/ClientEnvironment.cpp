/*
 * Builds the addresses and environment variables that lead a client to the simulator on the
 * loopback host. ClientEnvironment asks portOf for the port of each role it lists and uses the two
 * address helpers for the entries that need more than a port.
 */
#include "sim/ClientEnvironment.h"

namespace lz::sim {

std::string LoopbackAddress(int port) {
    return std::string(kLoopbackHost) + ":" + std::to_string(port);
}

std::string NumberSegmentUrl(int port, bool tls) {
    return (tls ? "https://" : "http://") + LoopbackAddress(port) + "/" + std::string(kNumberSegmentMethod) +
           "?tel=";
}

std::vector<std::pair<std::string, std::string>> ClientEnvironment(const std::function<int(Role)>& portOf,
                                                                   bool tls) {
    auto port = [&portOf](Role role) { return std::to_string(portOf(role)); };
    // portOf is asked twice for Role::Poll, so it must give the same port each time. Without TLS
    // the update base is a bare host and port, while the number-segment address carries a scheme
    // either way.
    std::vector<std::pair<std::string, std::string>> environment = {
        {"LANZETONG_HOST", std::string(kLoopbackHost)},
        {"LANZETONG_PORT_ACCOUNT", port(Role::Account)},
        {"LANZETONG_PORT_PROJECT", port(Role::Project)},
        {"LANZETONG_PORT_DOCKING", port(Role::Docking)},
        {"LANZETONG_PORT_TAKE", port(Role::Take)},
        {"LANZETONG_PORT_RELEASE", port(Role::Release)},
        {"LANZETONG_PORT_POLL", port(Role::Poll)},
        {"LANZETONG_PORT_RECORDS", port(Role::Records)},
        {"LANZETONG_PORT_SEND", port(Role::Send)},
        // The platform serves withdrawals on the poll port.
        {"LANZETONG_PORT_WITHDRAW", port(Role::Poll)},
        {"LANZETONG_PORT_QR", port(Role::Qr)},
        {"LANZETONG_UPDATE_BASE", (tls ? "https://" : "") + LoopbackAddress(portOf(Role::Update))},
        {"LANZETONG_NUMBER_SEGMENT_URL", NumberSegmentUrl(portOf(Role::NumberSegment), tls)},
    };
    // Without TLS the variable is left out, not set to "http".
    if (tls) environment.emplace_back("LANZETONG_SCHEME", "https");
    return environment;
}

}  // namespace lz::sim
