#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "RawGet.h"
#include "encoding/Gbk.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using namespace std::chrono_literals;
using test::RawGet;
using test::RawReply;

constexpr const char* kBalanceTarget = "/yh_gx/username=abc123&password=pass1234";
// An upper bound for waits that should end early; it is used up only when a test is failing.
constexpr auto kPatience = 30s;

class SimulatorControlTest : public testing::Test {
protected:
    SimulatorControlTest() {
        Account account;
        account.userName = "abc123";
        account.password = "pass1234";
        account.balance = "12.50";
        account.withdrawable = "3.00";
        sim->AddAccount(account);
    }

    std::optional<RawReply> Balance(int readTimeoutSeconds = 10) {
        return RawGet(sim->Port(Role::Docking), kBalanceTarget, readTimeoutSeconds);
    }

    std::future<std::optional<RawReply>> BalanceLater() {
        // The port is read here so that the thread never touches the fixture. The 60-second read
        // timeout is twice kPatience, so the request does not give up before the test does. A
        // future from std::async with launch::async blocks in its destructor until the thread is
        // done, so leaving a test early may still wait for that timeout.
        int port = sim->Port(Role::Docking);
        return std::async(std::launch::async, [port] { return RawGet(port, kBalanceTarget, 60); });
    }

    std::unique_ptr<Simulator> sim = std::make_unique<Simulator>();
};

TEST_F(SimulatorControlTest, ScriptAnswersTheGivenNumberOfTimesWithItsStatus) {
    // Two uses with status 500: the loop spends both, and the third request reaches the normal
    // handler.
    sim->ScriptReply("yh_gx", "0|维护中", 500, 2);
    for (int i = 0; i < 2; ++i) {
        auto reply = Balance();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 500);
        EXPECT_EQ(reply->body, Utf8ToGbk("0|维护中"));
        EXPECT_EQ(reply->contentType, "text/html; charset=gbk");
    }
    auto handled = Balance();
    ASSERT_TRUE(handled);
    EXPECT_EQ(handled->status, 200);
    EXPECT_EQ(handled->Utf8(), "12.50|3.00");
}

TEST_F(SimulatorControlTest, ScriptsOfOneMethodAreUsedInOrder) {
    // Without a count a script serves one request, so two scripts cover two requests and the third
    // is handled normally.
    sim->ScriptReply("yh_gx", "1.00|0.00");
    sim->ScriptReply("yh_gx", "2.00|0.00");
    EXPECT_EQ(Balance().value().Utf8(), "1.00|0.00");
    EXPECT_EQ(Balance().value().Utf8(), "2.00|0.00");
    EXPECT_EQ(Balance().value().Utf8(), "12.50|3.00");
}

TEST_F(SimulatorControlTest, EndlessScriptHoldsUntilCleared) {
    // A count of -1 is never used up, so only ClearScript brings the handler back.
    sim->ScriptReply("yh_gx", "9.99|9.99", 200, -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Balance().value().Utf8(), "9.99|9.99");
    sim->ClearScript("yh_gx");
    EXPECT_EQ(Balance().value().Utf8(), "12.50|3.00");
}

TEST_F(SimulatorControlTest, RawScriptIsSentByteForByte) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 81 FF 7C 00 A1 makes five bytes.
    const std::string bytes("\x81\xff|\x00\xa1", 5);
    sim->ScriptRawReply("yh_gx", bytes);
    auto reply = Balance();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, bytes);
}

TEST_F(SimulatorControlTest, ScriptOnAWrongPortStillAnswersNotFound) {
    // The port is checked first: even an endless script cannot make a method answer where it does
    // not belong.
    sim->ScriptReply("yh_gx", "成功", 200, -1);
    auto reply = RawGet(sim->Port(Role::Account), kBalanceTarget);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 404);
}

TEST_F(SimulatorControlTest, HungMethodIsAnsweredOnceUnhung) {
    sim->SetHang("yh_gx", true);
    auto pending = BalanceLater();
    ASSERT_TRUE(sim->WaitForRequest("yh_gx", 1, kPatience));

    // Other methods of the same port are served meanwhile.
    sim->ScriptReply("yh_zs_lb", "列表");
    auto other = RawGet(sim->Port(Role::Docking), "/yh_zs_lb/username=abc123&password=pass1234");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Utf8(), "列表");
    // A zero wait only looks at the state: the hung request is still open after the other method
    // was answered.
    EXPECT_EQ(pending.wait_for(0s), std::future_status::timeout);

    sim->SetHang("yh_gx", false);
    auto reply = pending.get();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Utf8(), "12.50|3.00");
}

TEST_F(SimulatorControlTest, HungMethodGivesTheClientNoReply) {
    sim->SetHang("yh_gx", true);
    // The one-second read timeout runs out while the method hangs, and RawGet then returns
    // nothing.
    EXPECT_FALSE(Balance(1));
}

TEST_F(SimulatorControlTest, ManyHungRequestsDoNotHoldUpThePort) {
    sim->SetHang("yh_gx", true);
    std::vector<std::future<std::optional<RawReply>>> pending;
    // If each hung request kept one worker of a small pool busy, twenty of them would leave none
    // for the other method.
    for (int i = 0; i < 20; ++i) pending.push_back(BalanceLater());
    ASSERT_TRUE(sim->WaitForRequest("yh_gx", 20, kPatience));

    sim->ScriptReply("yh_zs_lb", "列表");
    auto other = RawGet(sim->Port(Role::Docking), "/yh_zs_lb/username=abc123&password=pass1234");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Utf8(), "列表");

    // One release has to wake all twenty waiting requests, not just the first.
    sim->SetHang("yh_gx", false);
    for (auto& future : pending) {
        auto reply = future.get();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->Utf8(), "12.50|3.00");
    }
}

TEST_F(SimulatorControlTest, StopReleasesHungRequests) {
    sim->SetHang("yh_gx", true);
    auto pending = BalanceLater();
    ASSERT_TRUE(sim->WaitForRequest("yh_gx", 1, kPatience));
    // The hang is still set, so Stop itself must end the waiting request.
    sim->Stop();
    // The client either reads the empty 503 or sees the connection closed.
    auto reply = pending.get();
    if (reply) {
        EXPECT_EQ(reply->status, 503);
    }
    EXPECT_FALSE(Balance());
}

TEST_F(SimulatorControlTest, SlowMethodWaitsItsDelayWhileThePortServesOthers) {
    sim->SetSlow("yh_gx", 60s);
    auto pending = BalanceLater();
    ASSERT_TRUE(sim->WaitForRequest("yh_gx", 1, kPatience));

    sim->ScriptReply("yh_zs_lb", "列表");
    auto other = RawGet(sim->Port(Role::Docking), "/yh_zs_lb/username=abc123&password=pass1234");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Utf8(), "列表");
    EXPECT_EQ(pending.wait_for(0s), std::future_status::timeout);

    // Prompt again: the waiting request is answered now, and so are new ones.
    sim->SetSlow("yh_gx", 0ms);
    auto reply = pending.get();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Utf8(), "12.50|3.00");
    EXPECT_EQ(Balance().value().Utf8(), "12.50|3.00");
}

TEST_F(SimulatorControlTest, SlowMethodAnswersWhatItWouldHaveAnswered) {
    sim->SetSlow("yh_gx", 50ms);
    sim->ScriptReply("yh_gx", "0|维护中", 500);
    auto scripted = Balance();
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->status, 500);
    EXPECT_EQ(scripted->Utf8(), "0|维护中");
    EXPECT_EQ(Balance().value().Utf8(), "12.50|3.00");
}

TEST_F(SimulatorControlTest, StopReleasesSlowRequests) {
    sim->SetSlow("yh_gx", 60s);
    auto pending = BalanceLater();
    ASSERT_TRUE(sim->WaitForRequest("yh_gx", 1, kPatience));
    sim->Stop();
    auto reply = pending.get();
    if (reply) {
        EXPECT_EQ(reply->status, 503);
    }
}

TEST_F(SimulatorControlTest, HangCheckedBeforeScript) {
    // The script is neither skipped nor lost while the method hangs; it answers once the hang is
    // lifted.
    sim->ScriptReply("yh_gx", "脚本|1");
    sim->SetHang("yh_gx", true);
    auto pending = BalanceLater();
    ASSERT_TRUE(sim->WaitForRequest("yh_gx", 1, kPatience));
    sim->SetHang("yh_gx", false);
    auto reply = pending.get();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Utf8(), "脚本|1");
}

TEST_F(SimulatorControlTest, WaitForRequestGivesUpWhenTooFewArrive) {
    ASSERT_TRUE(Balance());
    // Requests that came before the call count as well, so a zero wait is enough; the count is
    // kept per method, which is why "sign" stays at none.
    EXPECT_TRUE(sim->WaitForRequest("yh_gx", 1, 0ms));
    EXPECT_FALSE(sim->WaitForRequest("yh_gx", 2, 10ms));
    EXPECT_FALSE(sim->WaitForRequest("sign", 1, 10ms));
}

TEST_F(SimulatorControlTest, LogCanBeFilteredAndCleared) {
    ASSERT_TRUE(Balance());
    ASSERT_TRUE(RawGet(sim->Port(Role::Account), "/sign/username=abc123&password=pass1234"));
    ASSERT_TRUE(Balance());
    EXPECT_EQ(sim->Requests().size(), 3u);
    EXPECT_EQ(sim->Requests("yh_gx").size(), 2u);
    // The log is in order of arrival, so the request between the two balance calls has index 1.
    EXPECT_EQ(sim->Requests()[1].method, "sign");

    sim->ClearRequests();
    EXPECT_TRUE(sim->Requests().empty());
}

TEST_F(SimulatorControlTest, LogKeepsThePasswordButMasksItForPrinting) {
    ASSERT_TRUE(Balance());
    const LoggedRequest entry = sim->Requests().at(0);
    // Masking is done only when the path is printed; the stored value stays whole so that tests
    // can compare it.
    EXPECT_EQ(entry.Value("password"), "pass1234");
    EXPECT_EQ(entry.MaskedPath(), "/yh_gx/username=abc123&password=***");
}

TEST(SimulatorObserver, SeesEveryRequestWithoutItsPassword) {
    std::mutex mutex;
    std::vector<std::string> printed;
    SimOptions options;
    // The callback may run on a server thread, hence the lock. The mutex and the vector are
    // declared before the simulator, so they are destroyed after it and the captured references
    // stay valid.
    options.onRequest = [&](const LoggedRequest& request) {
        std::lock_guard lock(mutex);
        printed.push_back(request.MaskedPath());
    };
    Simulator sim(options);
    ASSERT_TRUE(RawGet(sim.Port(Role::Account), "/sign/username=abc123&password=pass1234"));
    std::lock_guard lock(mutex);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], "/sign/username=abc123&password=***");
}

}  // namespace
}  // namespace lz::sim
