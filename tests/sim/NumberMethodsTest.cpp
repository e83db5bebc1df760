/*
 * Checks the life of a phone number in the simulator by HTTP: taking it, polling for its SMS,
 * releasing or blacklisting it, and looking up its province. The fixture registers an account with
 * a balance of 10.00 and two projects, and switches off the SMS that would arrive by itself, so a
 * test decides when one comes. A number is always taken first, cut out of the "1|number" reply,
 * and then passed to the later calls together with its project. State that no reply shows, such as
 * the balance or the holder, is read directly from the simulator.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RawGet.h"
#include "sim/NumberMethods.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

constexpr const char* kCredentials = "username=abc123&password=pass1234";
// 上海, as the client puts it on the wire.
constexpr const char* kShanghai = "%E4%B8%8A%E6%B5%B7";

class NumberMethodsTest : public testing::Test {
protected:
    // The prices are chosen against the balance of 10.00: project 1001 costs 1.50 and can be paid,
    // 1002 costs 20.00 and cannot. Resetting smsDelay stops SMS from arriving on their own, which
    // would make the polling tests depend on time.
    NumberMethodsTest() {
        Account account;
        account.userName = "abc123";
        account.password = "pass1234";
        account.balance = "10.00";
        sim.AddAccount(account);
        sim.WithState([](SimState& state) {
            state.projects["1001"] = Project{"1001", "抖音", "1.50"};
            state.projects["1002"] = Project{"1002", "快手", "20.00"};
            state.numbers.smsDelay.reset();
        });
    }

    // The role picks the port. Keys are appended to the password without a separator, so they
    // normally begin with "&". A missing reply is recorded as a failure and gives "".
    std::string Call(Role role, const std::string& method, const std::string& keys) {
        auto reply = RawGet(sim.Port(role), "/" + method + "/" + kCredentials + keys);
        EXPECT_TRUE(reply) << method << keys;
        return reply ? reply->Utf8() : std::string();
    }
    std::string Take(const std::string& keys) { return Call(Role::Take, "yh_qh", keys); }
    std::string Poll(const std::string& id, const std::string& number) {
        return Call(Role::Poll, "yh_qm", "&id=" + id + "&phone=" + number);
    }
    std::string Release(const std::string& id, const std::string& number) {
        return Call(Role::Release, "yh_sf", "&id=" + id + "&phone=" + number);
    }
    std::string Blacklist(const std::string& id, const std::string& number) {
        return Call(Role::Release, "yh_lh", "&id=" + id + "&phone=" + number);
    }
    // The number of a "1|number" reply.
    static std::string NumberOf(const std::string& reply) {
        // A refusal such as "0|..." is recorded as a failure here but does not end the test, so
        // later calls may run with a useless number.
        EXPECT_EQ(reply.substr(0, 2), "1|") << reply;
        return reply.size() > 2 ? reply.substr(2) : std::string();
    }
    std::string Balance() {
        return sim.WithState([](SimState& state) { return state.FindAccount("abc123")->balance; });
    }

    Simulator sim;
};

TEST_F(NumberMethodsTest, TakeRefusesWithZeroReplies) {
    struct Case {
        const char* name;
        std::string keys;
        std::string reply;
    };
    // Each case fails for one reason only: the region is a place outside the pool, for example,
    // while its project exists and can be paid. Empty operator, region and card mean no
    // restriction.
    const Case cases[] = {
        {"unknown project", "&id=4242&operator=&region=&card=&loop=1", "0|项目不存在或已下架"},
        {"balance below price", "&id=1002&operator=&region=&card=&loop=1", "0|余额不足，请先充值"},
        {"no such region", "&id=1001&operator=&region=%E7%81%AB%E6%98%9F&card=&loop=1",
         "0|暂无可用号码，请稍后再试"},
        {"no such number", "&id=1001&phone=12345", "0|号码不存在"},
    };
    for (const Case& c : cases) EXPECT_EQ(Take(c.keys), c.reply) << c.name;
    EXPECT_EQ(Call(Role::Take, "yh_qh", "x"), "0|用户名或密码错误");  // password "pass1234x"
}

TEST_F(NumberMethodsTest, TakeHonoursOperatorRegionAndCard) {
    // Operator 2 must lead to a Unicom number and card 2 to a real card, as the entry in the pool
    // shows afterwards.
    const std::string number =
        NumberOf(Take(std::string("&id=1001&operator=2&region=") + kShanghai + "&card=2&loop=1"));
    sim.WithState([&](SimState& state) {
        const PoolNumber* entry = state.numbers.Find(number);
        // Leaves only the lambda when the number is missing, which is enough to keep the lines
        // below from using a null pointer.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->province, "上海");
        EXPECT_EQ(entry->carrier, Carrier::Unicom);
        EXPECT_EQ(entry->card, CardKind::Real);
        EXPECT_EQ(entry->holder, "abc123");
        EXPECT_EQ(entry->projectId, "1001");
    });
}

TEST_F(NumberMethodsTest, LoopOneNeverGivesAUsedNumberAgainLoopTwoDoes) {
    // Expects the pool to hold exactly four numbers for this operator, region and card. A change
    // to the pool's make-up needs a new count in the loop.
    const std::string keys = std::string("&id=1001&operator=1&region=") + kShanghai + "&card=1&loop=";
    std::set<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        const std::string number = NumberOf(Take(keys + "1"));
        EXPECT_TRUE(seen.insert(number).second) << number;
        // Released each time, so that the refusal after the loop comes from earlier use and not
        // from numbers still being held. It also leaves them free for the request with loop=2.
        EXPECT_EQ(Release("1001", number), "1|释放成功");
    }
    EXPECT_EQ(Take(keys + "1"), "0|暂无可用号码，请稍后再试");
    EXPECT_TRUE(seen.contains(NumberOf(Take(keys + "2"))));
}

TEST_F(NumberMethodsTest, SpecifiedNumberIsGivenWhenFreeOrAlreadyTheCallers) {
    const std::string number = NumberOf(Take("&id=1001&operator=&region=&card=&loop=1"));
    // Asking again for a number one already holds is no error and returns the same number.
    EXPECT_EQ(Take("&id=1001&phone=" + number), "1|" + number);
    Account other;
    other.userName = "xyz789";
    other.password = "pw123456";
    // Enough for the price of 1.50, so the refusal can only come from the number being held by the
    // first user.
    other.balance = "5.00";
    sim.AddAccount(other);
    // Built by hand, because Take() always sends the first user's name and password.
    auto refused =
        RawGet(sim.Port(Role::Take), "/yh_qh/username=xyz789&password=pw123456&id=1001&phone=" + number);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Utf8(), "0|该号码已被占用");
}

TEST_F(NumberMethodsTest, PollWaitsUntilTheSmsArrivesThenChargesOnceAndFreesTheNumber) {
    const std::string number = NumberOf(Take("&id=1001&operator=&region=&card=&loop=1"));
    // An early poll is answered with "0|" and costs nothing, so a client can repeat it.
    EXPECT_EQ(Poll("1001", number), "0|" + number + "|没有收到短信");
    EXPECT_EQ(Balance(), "10.00");

    // Without a text of its own, the SMS gets one that opens with the name of the number's
    // project, as checked below.
    ASSERT_TRUE(sim.WithState([&](SimState& state) { return InjectSms(state, number); }));
    const std::string delivered = Poll("1001", number);
    // The prefix is "1|", the number and another "|", 14 characters for a number of 11 digits;
    // what follows is the SMS.
    ASSERT_EQ(delivered.substr(0, 2 + number.size() + 1), "1|" + number + "|");
    const std::string sms = delivered.substr(2 + number.size() + 1);
    EXPECT_EQ(sms.rfind("【抖音】您的验证码为", 0), 0u) << sms;
    // 10.00 less the price of 1.50. The second poll finds the number released and must not charge
    // again.
    EXPECT_EQ(Balance(), "8.50");

    EXPECT_EQ(Poll("1001", number), "0|" + number + "|该号码已释放");
    EXPECT_EQ(Balance(), "8.50");
}

TEST_F(NumberMethodsTest, SmsArrivesByItselfAfterTheDelay) {
    // With a delay of zero the SMS is already due at the first poll, without InjectSms().
    sim.WithState([](SimState& state) { state.numbers.smsDelay = std::chrono::milliseconds(0); });
    const std::string number = NumberOf(Take("&id=1001&operator=&region=&card=&loop=1"));
    EXPECT_EQ(Poll("1001", number).substr(0, 2), "1|");
}

TEST_F(NumberMethodsTest, InjectingNeedsATakenNumber) {
    // No number has been taken in this test's fresh simulator, so there is nobody to deliver to
    // and the call returns false.
    EXPECT_FALSE(sim.WithState([](SimState& state) { return InjectSms(state, "13800000000", "x"); }));
}

TEST_F(NumberMethodsTest, ReleaseNeedsTheProjectTheNumberWasTakenFor) {
    const std::string number = NumberOf(Take("&id=1001&operator=&region=&card=&loop=1"));
    // A refusal for the wrong project leaves the number held; otherwise the correct release on the
    // next line would fail.
    EXPECT_EQ(Release("1002", number), "0|释放失败，项目ID不符");
    EXPECT_EQ(Release("1001", number), "1|释放成功");
    EXPECT_EQ(Release("1001", number), "0|释放失败，号码不存在或已释放");
}

TEST_F(NumberMethodsTest, BlacklistedNumberIsNeverGivenAgain) {
    const std::string number = NumberOf(Take("&id=1001&operator=&region=&card=&loop=1"));
    // Blacklisted while still held, with no release before it. Even its former holder is then
    // refused when asking for it by number.
    EXPECT_EQ(Blacklist("1001", number), "1|加黑成功");
    EXPECT_EQ(Take("&id=1001&phone=" + number), "0|该号码已被拉黑");
}

TEST_F(NumberMethodsTest, SegmentServiceAnswersWithTheProvinceOfTheSegment) {
    const std::string number =
        NumberOf(Take(std::string("&id=1001&operator=3&region=") + kShanghai + "&card=2&loop=1"));
    // Uses the query form with "?tel=" and needs no user name or password.
    auto reply = RawGet(sim.Port(Role::NumberSegment),
                        std::string("/") + std::string(kNumberSegmentMethod) + "?tel=" + number);
    ASSERT_TRUE(reply);
    const std::string text = reply->Utf8();
    EXPECT_NE(text.find("province:'上海',"), std::string::npos) << text;
    EXPECT_NE(text.find("catName:'中国电信',"), std::string::npos) << text;
    EXPECT_NE(text.find("telString:'" + number + "',"), std::string::npos) << text;

    // An unknown segment still gets a full reply, only with an empty province, so the reply alone
    // does not mean that the number was found.
    auto unknown = RawGet(sim.Port(Role::NumberSegment),
                          std::string("/") + std::string(kNumberSegmentMethod) + "?tel=10000");
    ASSERT_TRUE(unknown);
    EXPECT_NE(unknown->Utf8().find("province:'',"), std::string::npos);
}

}  // namespace
}  // namespace lz::sim
