#include <algorithm>

#include "funds/BalanceWorker.h"
#include "support/Literal.h"
#include "ui/PartedStatusBar.h"
#include "workflows/AccountPagesFixture.h"

namespace lz::test {
namespace {

class BalanceWorkerTest : public AccountPagesFixture {
protected:
    // Runs the worker on a random source of the test's and returns once it waits for the
    // first time.
    void Start(unsigned seed) {
        MainWindow* window = &Window();
        Window().StartLoop([window, seed] { BalanceWorker(*window, std::mt19937(seed)); });
        ASSERT_TRUE(clock_.WaitForSleepers(1));
    }
    // Lets the current wait end and runs the worker to its next wait, whose length it returns.
    qint64 Step() {
        clock_.Advance(clock_.NextWakeIn());
        EXPECT_TRUE(clock_.WaitForSleepers(1));
        return clock_.NextWakeIn();
    }
    std::vector<std::string> Parts() {
        return {Design().状态条1->PartText(1), Design().状态条1->PartText(2)};
    }
};

TEST_F(BalanceWorkerTest, RepliesOfTwoOrMoreFieldsAreShownShorterOnesIgnored) {
    struct Case {
        const char* name;
        const char* reply;
        int status;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"two fields", "12.50|3.00", 200, {"余额:12.50", "可提现:3.00"}},
        {"three fields", "20.00|4.00|9.99", 200, {"余额:20.00", "可提现:4.00"}},
        {"one field", "99.00", 200, {"余额:20.00", "可提现:4.00"}},
        {"empty", "", 200, {"余额:20.00", "可提现:4.00"}},
        {"server error", "", 500, {"余额:20.00", "可提现:4.00"}},
        {"texts as they come", "abc| ", 200, {"余额:abc", "可提现: "}},
    };
    sim_.ScriptReply("yh_gx", "1.00|2.00");
    Start(7);
    EXPECT_EQ(Parts(), (std::vector<std::string>{"余额:1.00", "可提现:2.00"}))
        << "the first request goes out at once";
    for (const Case& c : cases) {
        sim_.ScriptReply("yh_gx", c.reply, c.status);
        Step();
        EXPECT_EQ(Parts(), c.parts) << c.name;
    }
    EXPECT_EQ(AccountState::Instance().balance, "88.50");
    EXPECT_EQ(AccountState::Instance().withdrawable, "12.00");
    for (const sim::LoggedRequest& request : sim_.Requests("yh_gx")) {
        EXPECT_EQ(request.port, sim_.Port(sim::Role::Docking));
        EXPECT_EQ(request.keys.size(), 2u) << "the credentials only";
    }
}

TEST_F(BalanceWorkerTest, MarkupInTheReplyIsShownAsItCame) {
    const std::string balance = std::string(kBoldMarkup) + kEntity;
    sim_.ScriptReply("yh_gx", balance + "|" + kImageMarkup);
    Start(7);
    EXPECT_TRUE(ShowsLiterallyIn(Design().状态条1, "余额:" + balance));
    EXPECT_TRUE(ShowsLiterallyIn(Design().状态条1, std::string("可提现:") + kImageMarkup));
}

TEST_F(BalanceWorkerTest, EachWaitIsDrawnAnewFromSevenToNineteenSeconds) {
    Start(20261214);
    std::vector<qint64> waits{clock_.NextWakeIn()};
    for (int i = 0; i < 150; ++i) waits.push_back(Step());
    const auto [shortest, longest] = std::minmax_element(waits.begin(), waits.end());
    EXPECT_GE(*shortest, 7000);
    EXPECT_LE(*longest, 19000);
    EXPECT_LT(*shortest, 7400) << "the waits reach down to the bottom of the range";
    EXPECT_GT(*longest, 18600) << "and up to its top";
    EXPECT_GT(std::count_if(waits.begin(), waits.end(), [](qint64 w) { return w > 12000 && w < 14000; }), 10);
    EXPECT_EQ(sim_.Requests("yh_gx").size(), waits.size()) << "one request before every wait";
}

TEST(BalanceWaitTest, BothEndsOfTheRangeCanBeDrawn) {
    std::mt19937 random(1);
    bool shortest = false, longest = false;
    for (int i = 0; i < 200000 && !(shortest && longest); ++i) {
        const int wait = NextBalanceWait(random);
        ASSERT_GE(wait, 7000);
        ASSERT_LE(wait, 19000);
        shortest |= wait == 7000;
        longest |= wait == 19000;
    }
    EXPECT_TRUE(shortest);
    EXPECT_TRUE(longest);
}

TEST_F(BalanceWorkerTest, StartsWithTheWindowAndFollowsACharge) {
    ActivateWithoutFavourites();
    ASSERT_FALSE(sim_.Requests("yh_gx").empty());
    EXPECT_EQ(Parts(), (std::vector<std::string>{"余额:88.50", "可提现:12.00"}));

    sim_.WithState([](sim::SimState& state) { state.FindAccount(kUser)->balance = "86.50"; });
    const size_t asked = sim_.Requests("yh_gx").size();
    clock_.Advance(19000);
    ASSERT_TRUE(Settle([&] { return sim_.Requests("yh_gx").size() > asked && Parts()[0] == "余额:86.50"; }));
}

}  // namespace
}  // namespace lz::test
