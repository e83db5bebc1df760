#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RawGet.h"
#include "encoding/Gbk.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

class SimulatorRoutingTest : public testing::Test {
protected:
    SimulatorRoutingTest() {
        Account account;
        account.userName = "abc123";
        account.password = "pass1234";
        account.balance = "12.50";
        account.withdrawable = "3.00";
        account.securityQuestion = "你喜欢的颜色？";
        account.contactQq = "10001";
        account.realName = "王芳";
        account.alipayAccount = "wf@example.com";
        sim.AddAccount(account);
        sim.WithState([](SimState& state) {
            // The line break inside the announcement checks that a field may span lines without
            // being cut or changed.
            state.announcement = "公告第一行\r\n公告第二行";
            state.serviceQq = "800012345";
        });
    }

    Simulator sim;
};

TEST_F(SimulatorRoutingTest, SignOnTheAccountPortAnswersElevenFieldsInGbk) {
    auto reply = RawGet(sim.Port(Role::Account), "/sign/username=abc123&password=pass1234");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->contentType, "text/html; charset=gbk");
    // The fixture sets all of these but the two zeros and the last field, which come from the
    // simulator's defaults.
    const std::string expected =
        "12.50|3.00|0|0|你喜欢的颜色？|10001|王芳|wf@example.com|公告第一行\r\n公告第二行|800012345|普通";
    EXPECT_EQ(reply->body, Utf8ToGbk(expected));
    // Ten bars part eleven fields. The count runs over GBK bytes, where the second byte of a
    // character may also be 0x7C, the code of '|'; fixture text with such a character would raise
    // the count.
    EXPECT_EQ(std::count(reply->body.begin(), reply->body.end(), '|'), 10);
}

TEST_F(SimulatorRoutingTest, SignOnAnyOtherPortIsNotFound) {
    for (Role role : kAllRoles) {
        if (role == Role::Account) continue;
        auto reply = RawGet(sim.Port(role), "/sign/username=abc123&password=pass1234");
        ASSERT_TRUE(reply) << RoleName(role);
        EXPECT_EQ(reply->status, 404) << RoleName(role);
    }
}

TEST_F(SimulatorRoutingTest, EveryMethodIsAnsweredOnItsOwnPortOnly) {
    // A new service method needs an entry here under its owner. Update and NumberSegment own none
    // of these methods.
    const std::map<Role, std::vector<std::string>> methodsByRole = {
        {Role::Account, {"sign", "ZC", "xg_mm", "xg_zl", "xg_aq"}},
        {Role::Project, {"liebiao_xm", "xiangmu_ysc", "xiangmu_shouchan", "xiangmu_qxsc", "sq_dx"}},
        {Role::Docking, {"yh_zs_lb", "yh_zs_gk_lb", "yh_zs_jr", "yh_zs_sc", "yh_zs_fhzt", "yh_gx"}},
        {Role::Take, {"yh_qh"}},
        {Role::Release, {"yh_sf", "yh_lh"}},
        {Role::Poll, {"yh_qm", "cz_tj", "tj"}},
        {Role::Records, {"yh_mx", "yh_mx_s", "tj_mx", "tj_mx_s", "cz_mx", "tx_mx"}},
        {Role::Send, {"fdx_tj"}},
        {Role::Qr, {"cx", "sc"}},
    };
    for (const auto& [owner, methods] : methodsByRole) {
        for (const std::string& method : methods) {
            // With an endless script the owner answers 200 whatever keys the method would need, so
            // the status depends on the port alone.
            sim.ScriptReply(method, "成功", 200, -1);
            for (Role role : kAllRoles) {
                auto reply = RawGet(sim.Port(role), "/" + method + "/username=abc123&password=pass1234");
                ASSERT_TRUE(reply);
                EXPECT_EQ(reply->status, role == owner ? 200 : 404) << method << " on " << RoleName(role);
            }
        }
    }
}

TEST_F(SimulatorRoutingTest, UnknownMethodIsNotFound) {
    // A script does not create a route: a name the simulator does not know stays 404 even with a
    // reply waiting for it.
    sim.ScriptReply("no_such_method", "成功", 200, -1);
    for (Role role : kAllRoles) {
        auto reply = RawGet(sim.Port(role), "/no_such_method/username=abc123&password=pass1234");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404) << RoleName(role);
    }
}

TEST_F(SimulatorRoutingTest, ServiceMethodWithAQueryIsNotFound) {
    // The keys belong in a second path segment after the method, not behind a question mark.
    auto reply = RawGet(sim.Port(Role::Account), "/sign?username=abc123&password=pass1234");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
}

TEST_F(SimulatorRoutingTest, EscapedChineseAndHashArriveIntactInTheLog) {
    // The region is 上海 in percent-encoded UTF-8 and %23 is '#', while '-' is sent as it is.
    const std::string raw =
        "/yh_qh/username=abc123&password=pass1234&id=1001&region=%E4%B8%8A%E6%B5%B7&note=a%23c-b";
    ASSERT_TRUE(RawGet(sim.Port(Role::Take), raw));

    std::vector<LoggedRequest> log = sim.Requests();
    ASSERT_EQ(log.size(), 1u);
    const LoggedRequest& entry = log[0];
    EXPECT_EQ(entry.port, sim.Port(Role::Take));
    EXPECT_EQ(entry.role, Role::Take);
    EXPECT_EQ(entry.method, "yh_qh");
    // rawPath keeps the escapes exactly as sent, while path and keys hold the decoded text.
    EXPECT_EQ(entry.rawPath, raw);
    EXPECT_EQ(entry.path, "/yh_qh/username=abc123&password=pass1234&id=1001&region=上海&note=a#c-b");
    const Keys expected = {{"username", "abc123"},
                           {"password", "pass1234"},
                           {"id", "1001"},
                           {"region", "上海"},
                           {"note", "a#c-b"}};
    EXPECT_EQ(entry.keys, expected);
    EXPECT_EQ(entry.Value("region"), "上海");
}

TEST_F(SimulatorRoutingTest, RequestsOnWrongPortsAreLoggedWithThePortTheyReached) {
    ASSERT_TRUE(RawGet(sim.Port(Role::Poll), "/sign/username=abc123&password=pass1234"));
    std::vector<LoggedRequest> log = sim.Requests("sign");
    ASSERT_EQ(log.size(), 1u);
    // The entry carries the role of the port that was reached, Poll, and not that of Account,
    // which owns the method.
    EXPECT_EQ(log[0].role, Role::Poll);
    EXPECT_EQ(log[0].port, sim.Port(Role::Poll));
}

TEST_F(SimulatorRoutingTest, EveryRoleHasAPortOfItsOwn) {
    std::map<int, Role> seen;
    for (Role role : kAllRoles) {
        EXPECT_GT(sim.Port(role), 0) << RoleName(role);
        // emplace reports false when the port is already in the map, so two roles sharing one port
        // fail here.
        EXPECT_TRUE(seen.emplace(sim.Port(role), role).second) << RoleName(role);
    }
}

}  // namespace
}  // namespace lz::sim
