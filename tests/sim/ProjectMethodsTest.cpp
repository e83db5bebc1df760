/*
 * Checks the project list of the simulator by HTTP: the whole catalogue, searching in it, and
 * adding, listing and removing favourites. Replies are cut into records at "#c+" and into fields
 * at "#c-", and most tests then compare only the ids in field 0. Values with "#", spaces or
 * Chinese are escaped before they go into a request. The last test starts a simulator of its own
 * with demo data, which the fixture leaves out.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "RawGet.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using Records = std::vector<std::vector<std::string>>;

std::vector<std::string> SplitOn(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // Without this an empty text would give one empty piece, and an empty reply would count as one
    // record. Otherwise there is one piece more than separators: "a#c-b" gives "a" and "b".
    if (text.empty()) return pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Cuts at the full three-character separators, so a lone "#" inside a project name stays in its
// field.
Records Cut(const std::string& reply) {
    Records records;
    for (const std::string& record : SplitOn(reply, "#c+")) records.push_back(SplitOn(record, "#c-"));
    return records;
}

// Every byte but letters and digits as %XX, so "#", spaces and Chinese reach the server intact.
std::string Escaped(const std::string& value) {
    std::string out;
    // Read as unsigned, because std::isalnum is undefined for the negative values that bytes of
    // Chinese text can have as plain char.
    for (unsigned char c : value) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the closing zero; "#" becomes "%23".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            out += escape;
        }
    }
    return out;
}

class ProjectMethodsTest : public testing::Test {
protected:
    ProjectMethodsTest() {
        Account account;
        account.userName = "abc123";
        account.password = "pass1234";
        sim.AddAccount(account);
    }

    // Expects status 200 even for a wrong password, since that refusal arrives as an ordinary
    // reply text.
    std::string Call(const std::string& method, const std::string& keys = "",
                     const std::string& password = "pass1234") {
        auto reply = test::RawGet(sim.Port(Role::Project),
                                  "/" + method + "/username=abc123&password=" + password + keys);
        EXPECT_TRUE(reply && reply->status == 200) << method;
        return reply ? reply->Utf8() : std::string();
    }

    std::vector<std::string> Ids(const std::string& reply) {
        std::vector<std::string> ids;
        for (const auto& record : Cut(reply)) ids.push_back(record[0]);
        return ids;
    }

    Simulator sim;
};

TEST_F(ProjectMethodsTest, CatalogueHoldsBothKindsWithSpacedNamesAndSenderNumbers) {
    // An empty search text asks for the whole catalogue.
    const Records records = Cut(Call("liebiao_xm", "&lx=1&ss="));
    ASSERT_GE(records.size(), 2000u);
    size_t send = 0;
    size_t spaced = 0;
    for (const auto& record : records) {
        ASSERT_EQ(record.size(), 5u) << record[0];
        // Field 4 tells whether the project is a favourite of the caller; the new account has
        // none, so it is "0" throughout.
        EXPECT_EQ(record[4], "0");
        if (record[1].find(' ') != std::string::npos) ++spaced;
        if (record[1].find("(发送号码:") != std::string::npos) {
            ++send;
            EXPECT_NE(record[1].find('#'), std::string::npos) << record[1];
            EXPECT_EQ(record[1].back(), ')');
        }
    }
    // Both bounds together show that the list mixes the two kinds: many projects with a sender
    // number, but not all of them.
    EXPECT_GT(send, 100u);
    EXPECT_LT(send, records.size());
    EXPECT_EQ(spaced, records.size());
}

TEST_F(ProjectMethodsTest, SearchFindsIdsAndNamesWithOrWithoutTheirSpaces) {
    EXPECT_EQ(Ids(Call("liebiao_xm", "&lx=1&ss=1001")), std::vector<std::string>{"1001"});
    const auto spaced = Ids(Call("liebiao_xm", "&lx=1&ss=" + Escaped("Apple ID")));
    EXPECT_FALSE(spaced.empty());
    // Must give the same ids in the same order as the spelling with the space. A search of blanks
    // alone finds nothing, unlike the empty search, which returns everything.
    EXPECT_EQ(Ids(Call("liebiao_xm", "&lx=1&ss=AppleID")), spaced);
    EXPECT_EQ(Call("liebiao_xm", "&lx=1&ss=" + Escaped("   ")), "");
}

TEST_F(ProjectMethodsTest, FavouritesRoundTripInTheOrderTheyWereAdded) {
    for (const std::string id : {"1003", "1005", "1001"}) {
        // Sends id, name and price as one value. Its "#c-" has to be escaped to arrive as part of
        // that value.
        EXPECT_EQ(Call("xiangmu_shouchan", "&id=" + Escaped(id + "#c-名称#c-0.50")), "收藏成功");
    }
    // Only the id counts: another name and price for 1003 are still the same favourite. A bare id
    // is accepted as well, as the next call shows by failing on the unknown project and not on the
    // format.
    EXPECT_EQ(Call("xiangmu_shouchan", "&id=" + Escaped("1003#c-x#c-1")), "该项目已收藏");
    EXPECT_EQ(Call("xiangmu_shouchan", "&id=9999"), "项目不存在");

    EXPECT_EQ(Ids(Call("xiangmu_ysc")), (std::vector<std::string>{"1003", "1005", "1001"}));
    // l=1 narrows the list to projects with a sender number, here only 1005.
    EXPECT_EQ(Ids(Call("xiangmu_ysc", "&l=1")), std::vector<std::string>{"1005"});
    // The catalogue now marks the project as a favourite, the counterpart of the "0" in the first
    // test.
    EXPECT_EQ(Cut(Call("liebiao_xm", "&lx=1&ss=1003"))[0][4], "1");

    EXPECT_EQ(Call("xiangmu_qxsc", "&id=1005"), "取消收藏成功");
    EXPECT_EQ(Call("xiangmu_qxsc", "&id=1005"), "该项目未收藏");
    // Removing the middle entry keeps the order of the others.
    EXPECT_EQ(Ids(Call("xiangmu_ysc")), (std::vector<std::string>{"1003", "1001"}));
}

TEST_F(ProjectMethodsTest, WrongPasswordGetsTheCredentialsText) {
    for (const char* method : {"liebiao_xm", "xiangmu_ysc", "xiangmu_shouchan", "xiangmu_qxsc"}) {
        // One set of keys serves all four methods, so the wrong password is the only thing that
        // can be refused.
        EXPECT_EQ(Call(method, "&lx=1&ss=&id=1001", "wrong"), "用户名或密码错误") << method;
    }
}

TEST(ProjectDemoDataTest, DemoUserHasReceiveAndSendFavourites) {
    Simulator sim(SimOptions{.demoData = true});
    auto reply = test::RawGet(sim.Port(Role::Project), "/xiangmu_ysc/username=demo01&password=demo123456");
    ASSERT_TRUE(reply);
    const Records all = Cut(reply->Utf8());
    reply = test::RawGet(sim.Port(Role::Project), "/xiangmu_ysc/username=demo01&password=demo123456&l=1");
    ASSERT_TRUE(reply);
    const Records sending = Cut(reply->Utf8());
    // The full list includes the sending favourites, so at least three must be left for receiving.
    EXPECT_GE(all.size(), 3u + sending.size());
    EXPECT_GE(sending.size(), 2u);
}

}  // namespace
}  // namespace lz::sim
