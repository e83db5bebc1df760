#include <gtest/gtest.h>

#include <vector>

#include "net/HttpRequest.h"
#include "service/Call.h"
#include "service/ServerConfig.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"

namespace lz::sim {
namespace {

TEST(PointClientAt, EveryBaseAddressReachesItsRole) {
    Simulator sim;
    test::PointClientAt(sim);
    const ServerConfig& config = ServerConfig::Instance();
    auto at = [&sim](Role role) { return "127.0.0.1:" + std::to_string(sim.Port(role)); };
    EXPECT_EQ(config.host, "127.0.0.1");
    EXPECT_EQ(config.accountBase, at(Role::Account));
    EXPECT_EQ(config.projectBase, at(Role::Project));
    EXPECT_EQ(config.dockingBase, at(Role::Docking));
    EXPECT_EQ(config.takeBase, at(Role::Take));
    EXPECT_EQ(config.releaseBase, at(Role::Release));
    EXPECT_EQ(config.pollBase, at(Role::Poll));
    EXPECT_EQ(config.recordsBase, at(Role::Records));
    EXPECT_EQ(config.sendBase, at(Role::Send));
    // Withdrawals have no role of their own and share the poll port.
    EXPECT_EQ(config.withdrawBase, at(Role::Poll));
    EXPECT_EQ(config.qrBase, at(Role::Qr));
    EXPECT_EQ(config.updateBase, at(Role::Update));
    // Unlike the bare host:port entries, this is a full URL prefix ending in "tel=", ready for a
    // phone number to be appended.
    EXPECT_EQ(config.numberSegmentService, "http://" + at(Role::NumberSegment) + "/mobile_segment?tel=");
}

// The client's own request path against the simulator: URL built by the service call, bytes put
// on the wire by HttpRequest, decoded by the simulator, answered in GBK, decoded again.
TEST(PointClientAt, ServiceCallsRoundTripThroughTheSimulator) {
    Simulator sim;
    Account account;
    account.userName = "abc123";
    account.password = "pass1234";
    account.balance = "12.50";
    account.withdrawable = "3.00";
    account.realName = "王芳";
    sim.AddAccount(account);
    test::PointClientAt(sim);

    HttpRequest request;
    EXPECT_EQ(Call("yh_gx", {.typed = TypedCredentials{"abc123", "pass1234"}, .request = &request}).text,
              "12.50|3.00");
    EXPECT_NE(Call("sign", {.typed = TypedCredentials{"abc123", "pass1234"}, .request = &request})
                  .text.find("|王芳|"),
              std::string::npos);

    sim.ScriptReply("yh_qh", "1|13800138000");
    EXPECT_EQ(Call("yh_qh", {.params = {{"region", "上海"}, {"note", "a#c-b c"}},
                             .typed = TypedCredentials{"abc123", "pass1234"},
                             .request = &request})
                  .text,
              "1|13800138000");
    std::vector<LoggedRequest> taken = sim.Requests("yh_qh");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].role, Role::Take);
    const Keys expected = {
        {"username", "abc123"}, {"password", "pass1234"}, {"region", "上海"}, {"note", "a#c-b c"}};
    EXPECT_EQ(taken[0].keys, expected);
}

}  // namespace
}  // namespace lz::sim
