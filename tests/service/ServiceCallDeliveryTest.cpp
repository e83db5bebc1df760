// Calls over connections that the server ends just as their next request comes in: a call
// that changes something on the server reaches it once, a read may arrive twice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "net/HttpRequest.h"
#include "service/AccountState.h"
#include "service/Call.h"
#include "service/ServerConfig.h"
#include "support/KeepAliveServer.h"

namespace lz {
namespace {

using test::KeepAliveServer;

constexpr const char* kReply = "1|8.50";

// How a method is called.
enum class Caller { kLoggedIn, kTypedCredentials, kBytes };

struct MethodCase {
    const char* method;
    Caller caller = Caller::kLoggedIn;
};

void PrintTo(const MethodCase& c, std::ostream* out) {
    *out << c.method;
}

class ServiceCallDeliveryTest : public ::testing::TestWithParam<MethodCase> {
protected:
    void SetUp() override {
        server_.CloseKeptConnectionsOnTheirNextRequest();
        ServerConfig& config = ServerConfig::Instance();
        for (int* port :
             {&config.ports.account, &config.ports.project, &config.ports.docking, &config.ports.take,
              &config.ports.release, &config.ports.poll, &config.ports.records, &config.ports.send,
              &config.ports.withdraw, &config.ports.qr}) {
            *port = server_.Port();
        }
        config.SetHost("127.0.0.1");
        AccountState::Instance().SetCredentials("demo01", "demo123456");
    }

    // What the call gave back.
    std::string Call(const MethodCase& c) {
        const ServiceParams params = {{"id", "1001"}, {"j", "10"}};
        switch (c.caller) {
            case Caller::kLoggedIn:
                return lz::Call(c.method, {.params = params, .request = &request_}).text;
            case Caller::kTypedCredentials:
                return lz::Call(c.method, {.params = params,
                                           .typed = TypedCredentials{"newuser01", "pass1234"},
                                           .request = &request_})
                    .text;
            case Caller::kBytes:
                return lz::Call(c.method, {.params = params, .bytes = true, .request = &request_}).text;
        }
        return {};
    }

    // A read answered first, so that this thread holds a kept connection to the server.
    void KeepAConnection() { ASSERT_EQ(lz::Call("yh_gx", {.request = &request_}).text, kReply); }

    std::vector<KeepAliveServer::Request> Arrivals(const char* method) const {
        return server_.RequestsFor("/" + std::string(method) + "/");
    }

    KeepAliveServer server_{kReply};
    HttpRequest request_;
};

class ChangingMethodTest : public ServiceCallDeliveryTest {};

TEST_P(ChangingMethodTest, ArrivesOnceOnAConnectionOfItsOwn) {
    const MethodCase& c = GetParam();
    EXPECT_FALSE(MethodOnlyReads(c.method));
    KeepAConnection();
    // Twice in a row over the one request object, as a worker's loop calls.
    EXPECT_EQ(Call(c), kReply);
    EXPECT_EQ(Call(c), kReply);
    const auto arrivals = Arrivals(c.method);
    ASSERT_EQ(arrivals.size(), 2u);
    for (const auto& arrival : arrivals) EXPECT_TRUE(arrival.answered);
    EXPECT_NE(arrivals[0].connection, arrivals[1].connection);
}

INSTANTIATE_TEST_SUITE_P(Methods, ChangingMethodTest,
                         ::testing::Values(MethodCase{"tj"}, MethodCase{"cz_tj"},
                                           MethodCase{"sc", Caller::kBytes}, MethodCase{"yh_qh"},
                                           MethodCase{"yh_sf"}, MethodCase{"yh_lh"}, MethodCase{"yh_qm"},
                                           MethodCase{"fdx_tj"}, MethodCase{"xg_mm"}, MethodCase{"xg_zl"},
                                           MethodCase{"xg_aq"}, MethodCase{"yh_zs_jr"},
                                           MethodCase{"yh_zs_sc"}, MethodCase{"yh_zs_fhzt"},
                                           MethodCase{"xiangmu_shouchan"}, MethodCase{"xiangmu_qxsc"},
                                           MethodCase{"sq_dx"}, MethodCase{"ZC", Caller::kTypedCredentials}),
                         [](const auto& info) { return std::string(info.param.method); });

class ReadingMethodTest : public ServiceCallDeliveryTest {};

TEST_P(ReadingMethodTest, KeepsItsConnectionAndIsAskedAgainWhenItDied) {
    const MethodCase& c = GetParam();
    EXPECT_TRUE(MethodOnlyReads(c.method));
    KeepAConnection();
    const size_t before = Arrivals(c.method).size();
    EXPECT_EQ(Call(c), kReply);
    // Sent on the kept connection, which the server ended unanswered; libcurl asked again.
    const auto arrivals = Arrivals(c.method);
    ASSERT_EQ(arrivals.size(), before + 2);
    EXPECT_FALSE(arrivals[before].answered);
    EXPECT_TRUE(arrivals[before + 1].answered);
}

INSTANTIATE_TEST_SUITE_P(Methods, ReadingMethodTest,
                         ::testing::Values(MethodCase{"sign", Caller::kTypedCredentials},
                                           MethodCase{"liebiao_xm"}, MethodCase{"xiangmu_ysc"},
                                           MethodCase{"yh_zs_lb"}, MethodCase{"yh_zs_gk_lb"},
                                           MethodCase{"yh_gx"}, MethodCase{"yh_mx"}, MethodCase{"yh_mx_s"},
                                           MethodCase{"tj_mx"}, MethodCase{"tj_mx_s"}, MethodCase{"cz_mx"},
                                           MethodCase{"tx_mx"}, MethodCase{"cx"}),
                         [](const auto& info) { return std::string(info.param.method); });

TEST(MethodDeliveryTest, AMethodNotKnownAsAReadCountsAsAChange) {
    EXPECT_FALSE(MethodOnlyReads("yh_new"));
    EXPECT_FALSE(MethodOnlyReads(""));
}

}  // namespace
}  // namespace lz
