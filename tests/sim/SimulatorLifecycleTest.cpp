#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "RawGet.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

// A loopback TCP port held (bound, not listening) for as long as the object lives.
class HeldPort {
public:
    explicit HeldPort(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~HeldPort() {
        if (fd_ >= 0) close(fd_);
    }
    bool Bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

// An offset far from the demo's and unlikely to meet another program's ports.
constexpr int kOffset = 25437;

TEST(SimulatorLifecycle, FixedPortsFollowTheOffset) {
    // Some fixed ports lie in the system's range for outgoing connections, where a closed
    // client connection of another test can hold one for a minute; another offset serves.
    for (int attempt = 0; attempt < 10; ++attempt) {
        SimOptions options;
        options.portOffset = kOffset + attempt * 11;
        std::unique_ptr<Simulator> sim;
        try {
            sim = std::make_unique<Simulator>(options);
        } catch (const std::runtime_error&) {
            continue;
        }
        for (Role role : kAllRoles) {
            EXPECT_EQ(sim->Port(role), DefaultPort(role) + *options.portOffset) << RoleName(role);
        }
        return;
    }
    FAIL() << "no offset could be bound";
}

TEST(SimulatorLifecycle, TakenPortFailsConstructionAndFreesTheOthers) {
    {
        HeldPort taken(DefaultPort(Role::Project) + kOffset);
        ASSERT_TRUE(taken.Bound());
        SimOptions options;
        options.portOffset = kOffset;
        EXPECT_THROW(Simulator{options}, std::runtime_error);
    }
    // The account port was bound before the failure; it must be free again.
    EXPECT_TRUE(HeldPort(DefaultPort(Role::Account) + kOffset).Bound());
}

TEST(SimulatorLifecycle, StoppedSimulatorRefusesConnections) {
    Simulator sim;
    int port = sim.Port(Role::Account);
    ASSERT_TRUE(test::RawGet(port, "/sign/username=a&password=b"));
    sim.Stop();
    sim.Stop();
    EXPECT_FALSE(test::RawGet(port, "/sign/username=a&password=b"));
}

}  // namespace
}  // namespace lz::sim
