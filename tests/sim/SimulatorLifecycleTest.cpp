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

// A loopback TCP port held for as long as the object lives: bound and not listening, as a
// client's connection holds it, or listening as another program's server does (which, as
// the simulator's servers, lets connections closed a moment ago in TIME_WAIT be).
class HeldPort {
public:
    enum class As { kBound, kServer };
    explicit HeldPort(int port, As as = As::kBound) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int yes = 1;
        if (as == As::kServer) setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 (as == As::kBound || listen(fd_, 1) == 0);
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

// A stopped simulator's ports refuse connections and stay its own: another test's server
// that asks the system for a free port must not get one and answer in its place.
TEST(SimulatorLifecycle, StoppedSimulatorRefusesConnectionsAndKeepsItsPorts) {
    int port = 0;
    {
        Simulator sim;
        port = sim.Port(Role::Account);
        ASSERT_TRUE(test::RawGet(port, "/sign/username=a&password=b"));
        sim.Stop();
        sim.Stop();
        EXPECT_FALSE(test::RawGet(port, "/sign/username=a&password=b"));
        for (Role role : kAllRoles) EXPECT_FALSE(HeldPort(sim.Port(role)).Bound()) << RoleName(role);
    }
    EXPECT_TRUE(HeldPort(port, HeldPort::As::kServer).Bound()) << "destruction frees them";
}

TEST(SimulatorLifecycle, RestartServesTheSamePortsWithWhatItKnew) {
    Simulator sim;
    sim.AddAccount(
        {.userName = "abc123", .password = "pass1234", .balance = "12.50", .withdrawable = "3.00"});
    sim.ScriptReply("yh_gx", "脚本|1", 200, 2);
    const int port = sim.Port(Role::Docking);
    const std::string balance = "/yh_gx/username=abc123&password=pass1234";
    ASSERT_EQ(test::RawGet(port, balance).value().Utf8(), "脚本|1");
    sim.Restart();  // still running: nothing happens

    sim.Stop();
    EXPECT_FALSE(test::RawGet(port, balance));
    sim.Restart();
    EXPECT_EQ(sim.Port(Role::Docking), port);
    EXPECT_EQ(test::RawGet(port, balance).value().Utf8(), "脚本|1") << "the script kept its second reply";
    EXPECT_EQ(test::RawGet(port, balance).value().Utf8(), "12.50|3.00") << "and the account is still there";
    EXPECT_EQ(sim.Requests("yh_gx").size(), 3u);

    sim.Stop();
    EXPECT_FALSE(test::RawGet(port, balance));
}

TEST(SimulatorLifecycle, RestartOnATakenPortFailsAndStaysStopped) {
    Simulator sim;
    const int port = sim.Port(Role::Project);
    sim.Stop();
    {
        HeldPort taken(port, HeldPort::As::kServer);
        ASSERT_TRUE(taken.Bound());
        EXPECT_THROW(sim.Restart(), std::runtime_error);
    }
    EXPECT_FALSE(test::RawGet(sim.Port(Role::Account), "/sign/username=a&password=b"));
    EXPECT_FALSE(HeldPort(sim.Port(Role::Account)).Bound()) << "the ports bound again are held again";
    sim.Restart();
    EXPECT_TRUE(test::RawGet(port, "/liebiao_xm/username=a&password=b"));
}

}  // namespace
}  // namespace lz::sim
