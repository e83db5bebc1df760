// Calls of the session beside a change of password: they go out with the password the
// server holds, and after a change without an answer the session finds out which one that
// is before it calls with one.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/HttpRequest.h"
#include "service/AccountState.h"
#include "service/Call.h"
#include "service/ServiceReply.h"
#include "sim/Simulator.h"
#include "support/SimClient.h"

namespace lz {
namespace {

constexpr const char* kUser = "demo01";
constexpr const char* kOld = "demo123456";
constexpr const char* kNew = "newpass88";

class PasswordChangeCallsTest : public ::testing::Test {
protected:
    explicit PasswordChangeCallsTest(sim::SimOptions options = {.demoData = true})
        : simulator_(std::move(options)) {
        test::PointClientAt(simulator_);
        AccountState::Instance().SetCredentials(kUser, kOld);
    }
    ~PasswordChangeCallsTest() override { AccountState::Instance().SetCredentials(kUser, kOld); }

    void ServerHolds(const char* password) {
        simulator_.WithState(
            [password](sim::SimState& state) { state.FindAccount(kUser)->password = password; });
    }

    // Method and password of every request the server got, in order.
    std::vector<std::pair<std::string, std::string>> Sent() {
        std::vector<std::pair<std::string, std::string>> sent;
        for (const sim::LoggedRequest& request : simulator_.Requests())
            sent.emplace_back(request.method, std::string(request.Value("password")));
        return sent;
    }

    static bool IsBalance(const ServiceAnswer& answer) {
        return answer.Answered() && ServiceReply::Fields(answer.text).size() >= 2 &&
               !ServiceReply::IsLoginRefusal(answer.text);
    }

    sim::Simulator simulator_;
};

TEST_F(PasswordChangeCallsTest, ACallStartedDuringAChangeWaitsForItsOutcome) {
    AccountState::Instance().BeginPasswordChange(kNew);
    auto call = std::async(std::launch::async, [] {
        HttpRequest request;
        return Call("yh_gx", {.request = &request});
    });
    EXPECT_EQ(call.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    EXPECT_TRUE(simulator_.Requests("yh_gx").empty());

    ServerHolds(kNew);
    AccountState::Instance().EndPasswordChange(PasswordChangeEnd::kAccepted);
    const ServiceAnswer answer = call.get();
    EXPECT_TRUE(IsBalance(answer)) << answer.text;
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"yh_gx", kNew}}));
}

TEST_F(PasswordChangeCallsTest, TheChangeItselfDoesNotWaitForItself) {
    AccountState::Instance().BeginPasswordChange(kNew);
    HttpRequest request;
    const ServiceAnswer answer = Call("xg_mm", {.params = {{"w", "x"}, {"p", kNew}}, .request = &request});
    EXPECT_TRUE(answer.Answered());
    AccountState::Instance().EndPasswordChange(PasswordChangeEnd::kRefused);
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"xg_mm", kOld}}));
}

struct FindOutCase {
    const char* name;
    const char* held;
    std::vector<std::pair<std::string, std::string>> sent;
};

class FindOutTest : public PasswordChangeCallsTest, public ::testing::WithParamInterface<FindOutCase> {};

TEST_P(FindOutTest, AfterAnUnansweredChangeTheNextCallFindsOutFirst) {
    bool newHeldTold = false;
    AccountState::Instance().BeginPasswordChange(kNew);
    AccountState::Instance().EndPasswordChange(PasswordChangeEnd::kUnanswered, [&] { newHeldTold = true; });
    ServerHolds(GetParam().held);

    HttpRequest request;
    EXPECT_TRUE(IsBalance(Call("yh_gx", {.request = &request})));
    EXPECT_TRUE(IsBalance(Call("yh_gx", {.request = &request})));
    EXPECT_EQ(Sent(), GetParam().sent);
    EXPECT_EQ(AccountState::Instance().Credentials().password, GetParam().held);
    EXPECT_EQ(newHeldTold, std::string(GetParam().held) == kNew);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, FindOutTest,
    ::testing::Values(
        FindOutCase{"HoldsTheNew", kNew, {{"sign", kNew}, {"yh_gx", kNew}, {"yh_gx", kNew}}},
        FindOutCase{"KeptTheOld", kOld, {{"sign", kNew}, {"sign", kOld}, {"yh_gx", kOld}, {"yh_gx", kOld}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasswordChangeCallsTest, WithoutAServerToAskNoCallGoesOutUntilItCanBeAsked) {
    AccountState::Instance().BeginPasswordChange(kNew);
    AccountState::Instance().EndPasswordChange(PasswordChangeEnd::kUnanswered);
    ServerHolds(kNew);
    simulator_.Stop();

    HttpRequest request;
    const ServiceAnswer failed =
        Call("yh_qm", {.params = {{"id", "1001"}, {"phone", "13800000001"}}, .request = &request});
    EXPECT_EQ(failed.failure, CallFailure::kUnreachable);
    EXPECT_EQ(failed.text, "");

    simulator_.Restart();
    EXPECT_TRUE(IsBalance(Call("yh_gx", {.request = &request})));
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"sign", kNew}, {"yh_gx", kNew}}));
}

// The change reaches the server while a call with the old password is on its way: the
// server turns that call away, and it goes once more with the new password.
class CrossedOnTheWayTest : public PasswordChangeCallsTest {
protected:
    CrossedOnTheWayTest()
        : PasswordChangeCallsTest(
              sim::SimOptions{.demoData = true, .onRequest = [this](const sim::LoggedRequest& r) {
                                  if (r.method == "yh_gx" && !crossed_.exchange(true)) Cross();
                              }}) {}

    void Cross() {
        AccountState::Instance().BeginPasswordChange(kNew);
        ServerHolds(kNew);
        AccountState::Instance().EndPasswordChange(PasswordChangeEnd::kAccepted);
    }

    std::atomic<bool> crossed_ = false;
};

TEST_F(CrossedOnTheWayTest, ARefusedCallGoesOnceMoreWithThePasswordTheServerHolds) {
    HttpRequest request;
    const ServiceAnswer answer = Call("yh_gx", {.request = &request});
    EXPECT_TRUE(IsBalance(answer)) << answer.text;
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"yh_gx", kOld}, {"yh_gx", kNew}}));
}

TEST_F(PasswordChangeCallsTest, ARefusalWithThePasswordTheSessionHoldsIsNotRepeated) {
    ServerHolds("changedElsewhere");
    HttpRequest request;
    const ServiceAnswer answer = Call("yh_gx", {.request = &request});
    EXPECT_TRUE(ServiceReply::IsLoginRefusal(answer.text)) << answer.text;
    EXPECT_EQ(Sent(), (std::vector<std::pair<std::string, std::string>>{{"yh_gx", kOld}}));
}

}  // namespace
}  // namespace lz
