// A call the server never answered (no connection, no answer in time, a reply no method
// gives) is told apart from one it answered, refusals included, and every call of the
// logged-in user tells its observers how it ended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/HttpRequest.h"
#include "service/AccountState.h"
#include "service/Call.h"
#include "service/CallOutcomes.h"
#include "service/ServerConfig.h"
#include "sim/Simulator.h"
#include "support/CannedServer.h"
#include "support/LoopbackPort.h"
#include "support/SimClient.h"

namespace lz {
namespace {

using namespace std::chrono_literals;

using Heard = std::vector<std::pair<std::string, CallFailure>>;

// Keeps what its observer heard, from whatever thread.
class HeardOutcomes {
public:
    Heard Taken() {
        std::lock_guard lock(mutex_);
        return std::exchange(heard_, {});
    }

private:
    std::mutex mutex_;
    Heard heard_;
    CallOutcomeListening listening_{[this](std::string_view method, CallFailure failure) {
        std::lock_guard lock(mutex_);
        heard_.emplace_back(std::string(method), failure);
    }};
};

// yh_gx goes to this port of 127.0.0.1 instead of the simulator's.
void BalanceOn(int port) {
    ServerConfig::Instance().dockingBase = "127.0.0.1:" + std::to_string(port);
}

class CallOutcomeTest : public testing::Test {
protected:
    CallOutcomeTest() {
        test::PointClientAt(simulator_);
        AccountState::Instance().SetCredentials("demo01", "demo123456");
    }

    sim::Simulator simulator_{sim::SimOptions{.demoData = true}};
    HttpRequest request_;
    HeardOutcomes heard_;
};

struct OutcomeCase {
    const char* name;
    // Makes the server behave so; what it returns lives until the call has ended.
    std::function<std::shared_ptr<void>(sim::Simulator&)> arrange;
    int timeoutMs;
    CallFailure failure;
    std::string text;
};

std::shared_ptr<void> Scripted(sim::Simulator& sim, const char* body, int status) {
    sim.ScriptReply("yh_gx", body, status);
    return nullptr;
}

// Bound, so that nobody else gets the port meanwhile, but not listening: connections are refused.
std::shared_ptr<void> NobodyListening(sim::Simulator&) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    BalanceOn(test::BindToLoopback(fd));
    return std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); });
}

std::shared_ptr<void> CutOff(sim::Simulator&) {
    auto server =
        std::make_shared<test::CannedServer>("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n100.00|80.00");
    BalanceOn(server->Port());
    return server;
}

const OutcomeCase kOutcomes[] = {
    {"Answered", [](sim::Simulator&) { return std::shared_ptr<void>(); }, kServiceTimeoutMs,
     CallFailure::kNone, "100.00|80.00"},
    {"RefusalTextIsAnAnswer", [](sim::Simulator& sim) { return Scripted(sim, "0|用户名或密码错误", 200); },
     kServiceTimeoutMs, CallFailure::kNone, "0|用户名或密码错误"},
    {"EmptyTextIsAnAnswer", [](sim::Simulator& sim) { return Scripted(sim, "", 200); }, kServiceTimeoutMs,
     CallFailure::kNone, ""},
    {"SlowButInTime",
     [](sim::Simulator& sim) {
         sim.SetSlow("yh_gx", 200ms);
         return std::shared_ptr<void>();
     },
     kServiceTimeoutMs, CallFailure::kNone, "100.00|80.00"},
    {"NobodyListens", NobodyListening, kServiceTimeoutMs, CallFailure::kUnreachable, ""},
    {"NoAnswerWithinTheTimeout",
     [](sim::Simulator& sim) {
         sim.SetSlow("yh_gx", 60s);
         return std::shared_ptr<void>();
     },
     300, CallFailure::kNoAnswer, ""},
    {"ErrorStatusKeepsItsText", [](sim::Simulator& sim) { return Scripted(sim, "成功", 500); },
     kServiceTimeoutMs, CallFailure::kBrokenReply, "成功"},
    {"ProxyErrorWithoutText", [](sim::Simulator& sim) { return Scripted(sim, "", 502); }, kServiceTimeoutMs,
     CallFailure::kBrokenReply, ""},
    {"OversizedReply",
     [](sim::Simulator& sim) {
         sim.ScriptRawReply("yh_gx", std::string(kMaxServiceReplyBytes + 1, '1'));
         return std::shared_ptr<void>();
     },
     kServiceTimeoutMs, CallFailure::kBrokenReply, ""},
    {"ReplyCutOff", CutOff, kServiceTimeoutMs, CallFailure::kBrokenReply, ""},
};

class OutcomeTable : public CallOutcomeTest, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTable, TellsWhetherTheServerAnswered) {
    const OutcomeCase& row = GetParam();
    const std::shared_ptr<void> server = row.arrange(simulator_);
    const ServiceAnswer answer =
        Call("yh_gx", {.params = {}, .timeoutMs = row.timeoutMs, .request = &request_});
    EXPECT_EQ(answer.failure, row.failure);
    EXPECT_EQ(answer.Answered(), row.failure == CallFailure::kNone);
    EXPECT_EQ(answer.text, row.text);
    EXPECT_EQ(heard_.Taken(), (Heard{{"yh_gx", row.failure}}));
}

INSTANTIATE_TEST_SUITE_P(Servers, OutcomeTable, testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallOutcomeTest, EveryCallOfTheUserIsToldAndLoginIsNot) {
    EXPECT_FALSE(Call("yh_qh", {.params = {{"id", "1001"}}, .request = &request_}).text.empty());
    simulator_.ScriptRawReply("sc", "\x89PNG", 200);
    EXPECT_EQ(Call("sc", {.params = {{"j", "10"}}, .bytes = true, .request = &request_}).text, "\x89PNG");
    Call("sign", {.typed = TypedCredentials{"demo01", "demo123456"}, .request = &request_}).text;
    EXPECT_EQ(heard_.Taken(), (Heard{{"yh_qh", CallFailure::kNone}, {"sc", CallFailure::kNone}}));

    simulator_.Stop();
    EXPECT_EQ(Call("yh_qh", {.params = {{"id", "1001"}}, .request = &request_}).text, "");
    EXPECT_EQ(Call("sc", {.params = {{"j", "10"}}, .bytes = true, .request = &request_}).text, "");
    Call("sign", {.typed = TypedCredentials{"demo01", "demo123456"}, .request = &request_}).text;
    EXPECT_EQ(heard_.Taken(),
              (Heard{{"yh_qh", CallFailure::kUnreachable}, {"sc", CallFailure::kUnreachable}}));
}

TEST_F(CallOutcomeTest, AnImageWithAnErrorStatusComesAsItCameAndCountsAsBroken) {
    simulator_.ScriptRawReply("sc", "busy", 503);
    EXPECT_EQ(Call("sc", {.bytes = true, .request = &request_}).text, "busy");
    EXPECT_EQ(heard_.Taken(), (Heard{{"sc", CallFailure::kBrokenReply}}));
}

TEST_F(CallOutcomeTest, EveryLiveListenerHearsAndOneThatWentHearsNothing) {
    {
        HeardOutcomes second;
        Call("yh_gx", {.request = &request_}).text;
        EXPECT_EQ(second.Taken(), (Heard{{"yh_gx", CallFailure::kNone}}));
    }
    Call("yh_gx", {.request = &request_}).text;
    EXPECT_EQ(heard_.Taken(), (Heard{{"yh_gx", CallFailure::kNone}, {"yh_gx", CallFailure::kNone}}));
}

}  // namespace
}  // namespace lz
