/*
 * Checks the lists of past SMS, rewards, recharges and withdrawals by HTTP, mostly with the demo
 * user, whose records the simulator creates at the start. Exact counts are compared, so a change
 * to the demo data needs changes here. The other tests add one record, through a delivered SMS or
 * directly in the state, and look for the count to rise by one. The lists differ in format and
 * order, so each is cut in its own way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RawGet.h"
#include "service/TextOps.h"
#include "sim/NumberMethods.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

class RecordMethodsTest : public testing::Test {
protected:
    // RoleOf() finds the port from the method name, so callers need not know it; for a method
    // without a role, value() throws and the test fails.
    std::string Call(const std::string& method, const std::string& keys,
                     const std::string& credentials = "username=demo01&password=demo123456") {
        const std::optional<test::RawReply> reply =
            RawGet(sim.Port(RoleOf(method).value()), "/" + method + "/" + credentials + keys);
        EXPECT_TRUE(reply) << method << keys;
        return reply ? reply->Utf8() : std::string();
    }
    // Counts the records on one page, which stand in the third "|" field. The first field is the
    // count over all pages and must not be confused with it.
    static size_t Records(const std::string& pagedReply) {
        const std::vector<std::string> fields = Split(pagedReply, "|");
        return fields.size() < 3 ? 0 : Split(fields[2], "#c+").size();
    }

    Simulator sim{SimOptions{.demoData = true}};
};

TEST_F(RecordMethodsTest, DemoUserPagesThroughHundredsOfRecords) {
    const std::string first = Call("yh_mx", "");
    EXPECT_EQ(Split(first, "|")[0], "347");
    EXPECT_EQ(Records(first), 30u);
    // Pages hold 30 records: 11 full pages are 330, which leaves 17 of the 347 for page 12 and
    // none for page 13. The total in front stays 347 even there.
    EXPECT_EQ(Records(Call("yh_mx", "&y=12")), 17u);
    EXPECT_EQ(Records(Call("yh_mx", "&y=13")), 0u) << "past the last page";
    EXPECT_EQ(Split(Call("yh_mx", "&y=13"), "|")[0], "347");
    EXPECT_EQ(Split(Call("tj_mx", ""), "|")[0], "213");

    // Every record has six fields, newest first.
    const std::vector<std::string> records = Split(Split(first, "|")[2], "#c+");
    for (const std::string& record : records) ASSERT_EQ(Split(record, "#c-").size(), 6u) << record;
    // Compares the times as text, which agrees with their order only while they are written at
    // fixed width from the year down.
    EXPECT_GT(Split(records[0], "#c-")[5], Split(records[29], "#c-")[5]);

    // Searching by a project of the first record and by its number finds it again.
    const std::vector<std::string> fields = Split(records[0], "#c-");
    const std::string byProject = Call("yh_mx_s", "&n=" + fields[0]);
    // More than one but fewer than all 347 shows that the search really filtered.
    EXPECT_GT(LeadingInteger(byProject), 1);
    EXPECT_LT(LeadingInteger(byProject), 347);
    EXPECT_NE(Call("yh_mx_s", "&n=" + fields[2]).find(fields[4]), std::string::npos);
    EXPECT_EQ(Call("yh_mx_s", "&n=-1"), "0|0.00|");

    EXPECT_EQ(Split(Call("cz_mx", ""), "|").size(), 24u);
    // Withdrawals use the separators the other way round: "," between records and "|" between
    // fields.
    EXPECT_EQ(Split(Call("tx_mx", ""), ",").size(), 9u);
    EXPECT_EQ(Call("tx_mx", "", "username=demo01&password=wrong"), std::string(kBadCredentialsText));
}

TEST_F(RecordMethodsTest, DeliveredSmsIsBookedAndRewardsTheReferee) {
    // Naming demo01 as referee is what links the new user's SMS to the reward checked at the end.
    sim.AddAccount({.userName = "newbie01", .password = "pass1234", .balance = "10.00", .referee = "demo01"});
    // Keeps an automatic SMS from arriving before the injected one, whose exact text is compared
    // below.
    sim.WithState([](SimState& state) { state.numbers.smsDelay.reset(); });
    const std::string credentials = "username=newbie01&password=pass1234";
    const std::string taken = Call("yh_qh", "&id=1001&operator=&region=&card=&loop=1", credentials);
    ASSERT_EQ(taken.substr(0, 2), "1|");
    const std::string number = taken.substr(2);
    ASSERT_TRUE(
        sim.WithState([&](SimState& state) { return InjectSms(state, number, "【抖音】验证码123456"); }));
    // Fetching the SMS comes before the lists are read, since it completes the delivery that they
    // should show.
    ASSERT_EQ(Call("yh_qm", "&id=1001&phone=" + number, credentials).substr(0, 2), "1|");

    const std::string own = Call("yh_mx", "", credentials);
    EXPECT_EQ(Split(own, "|")[0], "1");
    const std::vector<std::string> record = Split(Split(own, "|")[2], "#c-");
    ASSERT_EQ(record.size(), 6u);
    EXPECT_EQ(record[0], "1001");
    EXPECT_EQ(record[2], number);
    EXPECT_EQ(record[4], "【抖音】验证码123456");
    // One more than the 213 rewards of the demo data; each test has its own simulator, so no other
    // test can shift the number.
    EXPECT_EQ(Split(Call("tj_mx", ""), "|")[0], "214") << "the referee earns a reward";
}

TEST_F(RecordMethodsTest, NewRequestsAndRechargesAreListed) {
    sim.WithState([](SimState& state) {
        RecordWithdrawalRequest(state, *state.FindAccount("demo01"), "30.00");
        RecordRecharge(state, *state.FindAccount("demo01"), "20261214000000000000000000000001", "50.00",
                       "扫码支付");
    });
    const std::vector<std::string> recharges = Split(Call("cz_mx", ""), "|");
    // 24 in the demo data plus the one just added.
    ASSERT_EQ(recharges.size(), 25u);
    EXPECT_EQ(Split(recharges.back(), ",")[0], "20261214000000000000000000000001") << "the newest comes last";
    EXPECT_EQ(Split(recharges.back(), ",")[1], "50.00");

    // Here the newest record comes first, while in the recharge list it comes last.
    const std::vector<std::string> newest = Split(Split(Call("tx_mx", ""), ",")[0], "|");
    ASSERT_EQ(newest.size(), 6u);
    EXPECT_EQ(newest[0], "张伟");
    EXPECT_EQ(newest[2], "30.00");
    EXPECT_EQ(newest[4], "处理中");
}

}  // namespace
}  // namespace lz::sim
