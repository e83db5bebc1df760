#pragma once

namespace lz::sim {

// Keeps a loopback TCP port taken without listening on it, for a simulator that is down:
// a client that connects is refused, as by a platform that is down, and no other program
// (another test's server that asks the system for any free port) gets the port meanwhile,
// which would answer in the simulator's place and make its restart fail.
class PortHold {
public:
    explicit PortHold(int port);
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

private:
    int fd_;
};

}  // namespace lz::sim
