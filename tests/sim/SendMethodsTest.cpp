/*
 * Exercises the send side of the simulator over real HTTP: a number is taken on one port, a text
 * for it is submitted on a second, and the outcome is polled on a third. Take, Submit and Poll all
 * go through Call, which adds the login keys and decodes the reply. A submission needs a number
 * that is already held, so each test begins a send with Take. gtest builds a new fixture, and so a
 * new simulator, for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "RawGet.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

// Has no leading separator because Call puts the slash in front; further keys must bring their own
// "&".
constexpr const char* kCredentials = "username=abc123&password=pass1234";

class SendMethodsTest : public testing::Test {
protected:
    SendMethodsTest() {
        Account account;
        account.userName = "abc123";
        account.password = "pass1234";
        account.balance = "10.00";
        sim.AddAccount(account);
        sim.WithState([](SimState& state) {
            // The numbers in the brackets, parted by '#', are the senders the tests expect to be
            // accepted: 10690001 and 10690002 pass, 10690999 is refused.
            state.projects["1005"] = Project{"1005", "京东 注销验证(发送号码:10690001#10690002)", "0.80"};
            state.projects["1001"] = Project{"1001", "抖音", "1.50"};
            // With both delays at zero the tests can poll straight after a submission and need no
            // sleep.
            state.numbers.smsDelay = std::chrono::milliseconds(0);
            state.numbers.sendResultDelay = std::chrono::milliseconds(0);
        });
    }

    std::string Call(Role role, const std::string& method, const std::string& keys) {
        // A missing reply is recorded with EXPECT, since ASSERT cannot be used in a function that
        // returns a value; the caller then gets an empty string.
        auto reply = RawGet(sim.Port(role), "/" + method + "/" + kCredentials + keys);
        EXPECT_TRUE(reply) << method << keys;
        return reply ? reply->Utf8() : std::string();
    }
    std::string Take(const std::string& id) {
        const std::string reply = Call(Role::Take, "yh_qh", "&id=" + id);
        EXPECT_EQ(reply.substr(0, 2), "1|") << reply;
        return reply.substr(2);
    }
    std::string Submit(const std::string& keys) { return Call(Role::Send, "fdx_tj", keys); }
    // The project id is fixed, so this suits only numbers taken for 1005.
    std::string Poll(const std::string& number) {
        return Call(Role::Poll, "yh_qm", "&id=1005&phone=" + number);
    }

    Simulator sim;
};

TEST_F(SendMethodsTest, SubmissionIsRefusedForEachBadValue) {
    // Both numbers are really held, so the last case fails because of the project mismatch and not
    // because the number is unknown.
    const std::string number = Take("1005");
    const std::string other = Take("1001");
    struct Case {
        const char* name;
        std::string keys;
        const char* reply;
    };
    const Case cases[] = {
        {"receive project", "&id=1001&send=10690001&phone=" + other + "&content=hi",
         "0|项目不存在或不是发短信项目"},
        {"sender of no project", "&id=1005&send=10690999&phone=" + number + "&content=hi",
         "0|发送号码错误，请选择该项目的发送号码"},
        {"empty text", "&id=1005&send=10690001&phone=" + number + "&content=", "0|发送内容不能为空"},
        {"spaces only", "&id=1005&send=10690001&phone=" + number + "&content=%20%20", "0|发送内容不能为空"},
        {"Chinese text", "&id=1005&send=10690001&phone=" + number + "&content=%E4%BD%A0%E5%A5%BD",
         "0|发送内容不能包含中文"},
        {"a number of another project", "&id=1005&send=10690001&phone=" + other + "&content=hi",
         "0|手机号码不存在或已释放"},
    };
    for (const Case& c : cases) EXPECT_EQ(Submit(c.keys), c.reply) << c.name;
}

TEST_F(SendMethodsTest, ResultComesOnlyAfterASubmissionAndThenFreesTheNumber) {
    struct Case {
        const char* name;
        bool succeeds;
        const char* result;
    };
    const Case cases[] = {
        {"sent", true, "1|{n}|短信发送成功，已由卡商发送至10690002"},
        {"failed", false, "1|{n}|短信发送失败，卡商未能发送至10690002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.WithState([&](SimState& state) { state.numbers.sendsSucceed = c.succeeds; });
        const std::string number = Take("1005");
        // No verification SMS for a send number, however long it waits.
        EXPECT_EQ(Poll(number), "0|" + number + "|没有收到短信");
        EXPECT_EQ(Submit("&id=1005&send=10690002&phone=" + number + "&content=CANCEL%201"),
                  "1|发送内容提交成功等待卡商发送短信");
        EXPECT_EQ(Submit("&id=1005&send=10690002&phone=" + number + "&content=again"),
                  "0|该号码已提交发送内容，请等待发送结果");
        std::string expected = c.result;
        // The number is known only at run time, so the three characters "{n}" in the expected text
        // are swapped for it here.
        expected.replace(expected.find("{n}"), 3, number);
        EXPECT_EQ(Poll(number), expected);
        // The result is handed out once: the poll that delivered it also gave the number back.
        EXPECT_EQ(Poll(number), "0|" + number + "|该号码已释放");
    }
}

TEST_F(SendMethodsTest, ResultWaitsForItsDelay) {
    // An hour outlasts the test, so the result is still pending and the poll answers as if nothing
    // had been submitted.
    sim.WithState([](SimState& state) { state.numbers.sendResultDelay = std::chrono::hours(1); });
    const std::string number = Take("1005");
    Submit("&id=1005&send=10690001&phone=" + number + "&content=hi");
    EXPECT_EQ(Poll(number), "0|" + number + "|没有收到短信");
}

}  // namespace
}  // namespace lz::sim
