/*
 * Starts a simulator inside the test process and checks its docking methods by HTTP: the public
 * list, joining by code, pausing, resuming, deleting and the user's own list. The fixture
 * registers one account and sends its name and password with each call. Docking codes come
 * straight from the simulator state, so finding one does not depend on the list reply being right.
 * List replies are cut into records and fields, and the tests compare single fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "RawGet.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

constexpr const char* kCredentials = "username=abc123&password=pass1234";

class DockingMethodsTest : public testing::Test {
protected:
    DockingMethodsTest() {
        Account account;
        account.userName = "abc123";
        account.password = "pass1234";
        sim.AddAccount(account);
    }

    // Keys go straight behind the password, so they must begin with "&"; anything else would
    // become part of the password. A missing reply is recorded as a failure but returns "", the
    // same text as an empty list.
    std::string Call(const std::string& method, const std::string& keys = "") {
        auto reply = RawGet(sim.Port(Role::Docking), "/" + method + "/" + kCredentials + keys);
        EXPECT_TRUE(reply) << method << keys;
        return reply ? reply->Utf8() : std::string();
    }
    // Relies on the order of dockings.all: a public docking must stand first, and the list must
    // not be empty.
    std::string FirstPublicCode() {
        return sim.WithState([](SimState& state) { return state.dockings.all.front().code; });
    }
    // Counterpart of FirstPublicCode(): the last docking must be a private one, or the test of
    // private dockings checks the wrong record.
    std::string PrivateCode() {
        return sim.WithState([](SimState& state) { return state.dockings.all.back().code; });
    }

    Simulator sim;
};

// Records on "#c+", fields on "#c-".
std::vector<std::vector<std::string>> Records(const std::string& reply) {
    std::vector<std::vector<std::string>> records;
    size_t start = 0;
    // An empty reply yields no records, and a "#c+" at the very end adds no empty one. For example
    // "a#c-b#c+c" becomes {a, b} and {c}.
    while (start < reply.size()) {
        size_t end = reply.find("#c+", start);
        if (end == std::string::npos) end = reply.size();
        std::vector<std::string> fields;
        const std::string record = reply.substr(start, end - start);
        size_t at = 0;
        // Runs once more than there are "#c-" in the record, so empty fields are kept: "a#c-"
        // gives "a" and "". The field counts in the tests depend on this.
        while (true) {
            const size_t next = record.find("#c-", at);
            fields.push_back(record.substr(at, next == std::string::npos ? std::string::npos : next - at));
            if (next == std::string::npos) break;
            at = next + 3;
        }
        records.push_back(fields);
        start = end + 3;
    }
    return records;
}

TEST_F(DockingMethodsTest, PublicListHasNineFieldsPerRecordAndCodesLongerThanTwelve) {
    const auto records = Records(Call("yh_zs_gk_lb"));
    ASSERT_EQ(records.size(), 40u);
    // Set once a record's third field carries a sender number; one such record in the list is
    // enough.
    bool sendProject = false;
    for (const auto& fields : records) {
        ASSERT_EQ(fields.size(), 9u);
        EXPECT_EQ(fields[0], "正常");
        EXPECT_GT(fields[1].size(), 12u);
        for (const std::string& field : fields) EXPECT_FALSE(field.empty());
        sendProject = sendProject || fields[2].find("(发送号码:") != std::string::npos;
    }
    EXPECT_TRUE(sendProject);
    EXPECT_EQ(Call("yh_zs_lb"), "");
}

TEST_F(DockingMethodsTest, JoinPauseResumeAndDeleteFollowTheUsersOwnDockings) {
    const std::string code = FirstPublicCode();
    struct Step {
        const char* name;
        std::string method;
        std::string code;
        const char* reply;
        std::string ownState;  // field 0 of the own record afterwards; empty: none
    };
    // The order matters, since each step acts on the state the one before it left. yh_zs_fhzt is a
    // toggle: the same call pauses a running docking and resumes a paused one.
    const Step steps[] = {
        {"pause before joining", "yh_zs_fhzt", code, "0|操作失败，该对接不属于您", ""},
        {"delete before joining", "yh_zs_sc", code, "0|删除失败，该对接不属于您", ""},
        {"unknown code", "yh_zs_jr", "ZS000000000000", "0|加入失败，对接码不存在", ""},
        {"join", "yh_zs_jr", code, "1|加入专属对接成功", "正常"},
        {"join again", "yh_zs_jr", code, "0|加入失败，您已加入该对接", "正常"},
        {"pause", "yh_zs_fhzt", code, "1|暂停对接成功", "暂停"},
        {"resume", "yh_zs_fhzt", code, "1|恢复对接成功", "正常"},
        {"delete", "yh_zs_sc", code, "1|删除对接成功", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(Call(step.method, "&d=" + step.code), step.reply);
        // The own list is fetched after refused steps too, which shows that a refusal changed
        // nothing.
        const auto own = Records(Call("yh_zs_lb"));
        if (step.ownState.empty()) {
            EXPECT_TRUE(own.empty());
        } else {
            ASSERT_EQ(own.size(), 1u);
            EXPECT_EQ(own[0][0], step.ownState);
            EXPECT_EQ(own[0][1], code);
        }
    }
}

TEST_F(DockingMethodsTest, PrivateDockingIsJoinedByCodeButNeverListedPublicly) {
    const std::string code = PrivateCode();
    // The code is field 1. It must be missing from the public list, yet joining with it works like
    // joining a public one.
    for (const auto& fields : Records(Call("yh_zs_gk_lb"))) EXPECT_NE(fields[1], code);
    EXPECT_EQ(Call("yh_zs_jr", "&d=" + code), "1|加入专属对接成功");
    EXPECT_EQ(Records(Call("yh_zs_lb")).size(), 1u);
}

}  // namespace
}  // namespace lz::sim
