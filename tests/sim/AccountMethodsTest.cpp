#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RawGet.h"
#include "sim/Simulator.h"

namespace lz::sim {
namespace {

using test::RawGet;

// Keeps every empty field, including a last one: "a|" gives two fields and "" gives one. The size
// is therefore the number of bars plus one, and a reply with a field too many or too few is
// noticed.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

// The registration as the client sends it: three values fully %-escaped UTF-8 (what
// UrlEncodeUtf8 makes), the others raw.
struct Registration {
    // These defaults together make a registration the server accepts, so a test that changes one
    // value knows what caused a refusal.
    std::string username = "newuser01";
    std::string password = "secret123";
    std::string password1 = "secret123";
    std::string qq = "123456789";
    std::string fullname = "%E5%BC%A0%E4%B8%89";  // 张三
    std::string account = "zs@example.com";
    // Empty means no referee, but the key is still sent, as "&Referee=".
    std::string referee;
    std::string problem =
        "%E4%BD%A0%E7%9A%84%E6%A2%A6%E6%83%B3%E6%98%AF%E4%BB%80%E4%B9%88%EF%BC%9F";  // 你的梦想是什么？
    std::string answer = "%E9%A3%9E%E8%A1%8C";                                       // 飞行
    std::string type = "1";

    // Values are joined as they stand. A test that needs a special character must escape it
    // itself, as "a%7Cb" does for a bar.
    std::string Target() const {
        return "/ZC/username=" + username + "&password=" + password + "&password1=" + password1 +
               "&QQ=" + qq + "&Fullname=" + fullname + "&account=" + account + "&Referee=" + referee +
               "&problem=" + problem + "&Answer=" + answer + "&type=" + type;
    }
};

class AccountMethodsTest : public testing::Test {
protected:
    // No kind is set, so the account signs in as 普通, the default. The line break in the
    // announcement shows that a field may span lines.
    AccountMethodsTest() {
        Account account;
        account.userName = "abc123";
        account.password = "pass1234";
        account.balance = "12.50";
        account.withdrawable = "3.00";
        account.securityQuestion = "你喜欢的颜色？";
        account.contactQq = "10001";
        account.realName = "王芳";
        account.alipayAccount = "wf@example.com";
        sim.AddAccount(account);
        sim.WithState([](SimState& state) {
            state.announcement = "欢迎\r\n第二行";
            state.serviceQq = "800012345";
        });
    }

    std::string Call(Role role, const std::string& target) {
        auto reply = RawGet(sim.Port(role), target);
        // A fatal ASSERT cannot be used in a function that returns a value. Without a reply the
        // caller gets the empty text, and its own comparison fails too.
        EXPECT_TRUE(reply) << target;
        return reply ? reply->Utf8() : std::string();
    }

    // Nothing is escaped here, so use it only with names and passwords that can stand in a URL as
    // they are.
    std::string Sign(const std::string& user, const std::string& password) {
        return Call(Role::Account, "/sign/username=" + user + "&password=" + password);
    }

    std::string Register(const Registration& registration) {
        return Call(Role::Account, registration.Target());
    }

    size_t AccountCount() {
        return sim.WithState([](SimState& state) { return state.accounts.size(); });
    }

    Simulator sim;
};

TEST_F(AccountMethodsTest, SignFieldsFollowTheLoginLayout) {
    // The order is the contract, since fields are found by index: 9 is the service QQ and 10 the
    // account kind. The two "0" fields are not set by the fixture.
    const std::vector<std::string> expected = {"12.50",          "3.00",      "0",    "0",
                                               "你喜欢的颜色？", "10001",     "王芳", "wf@example.com",
                                               "欢迎\r\n第二行", "800012345", "普通"};
    EXPECT_EQ(Fields(Sign("abc123", "pass1234")), expected);
}

TEST_F(AccountMethodsTest, SignShowsTheMerchantKind) {
    sim.WithState([](SimState& state) { state.FindAccount("abc123")->kind = std::string(kMerchantKind); });
    // at() throws if the login was refused and there is no field 10, where [] would read past the
    // end.
    EXPECT_EQ(Fields(Sign("abc123", "pass1234")).at(10), "商户");
}

TEST_F(AccountMethodsTest, SignRefusesBadCredentialsWithAShortText) {
    struct Case {
        const char* user;
        const char* password;
    };
    // A wrong password and an unknown name get the same text, and names are case-sensitive, as
    // ABC123 shows. The text has no bar, so it can't be taken for a login reply.
    const Case cases[] = {
        {"abc123", "wrongpass"}, {"nobody99", "pass1234"}, {"", ""}, {"ABC123", "pass1234"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(c.user, c.password), "用户名或密码错误") << c.user << "/" << c.password;
    }
}

TEST_F(AccountMethodsTest, BalanceGivesBalanceAndWithdrawable) {
    EXPECT_EQ(Call(Role::Docking, "/yh_gx/username=abc123&password=pass1234"), "12.50|3.00");
    EXPECT_EQ(Call(Role::Docking, "/yh_gx/username=abc123&password=nope1234"), "用户名或密码错误");
}

TEST_F(AccountMethodsTest, RegisteredAccountCanSignInAtOnce) {
    EXPECT_EQ(Register(Registration{}), "注册成功");
    // Signing in right after registering shows that the account was stored, and that the escaped
    // values were decoded first: the name was sent as %E5%BC%A0%E4%B8%89 and comes back as 张三.
    const std::vector<std::string> fields = Fields(Sign("newuser01", "secret123"));
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[0], "0.00");
    EXPECT_EQ(fields[4], "你的梦想是什么？");
    EXPECT_EQ(fields[5], "123456789");
    EXPECT_EQ(fields[6], "张三");
    EXPECT_EQ(fields[7], "zs@example.com");
    EXPECT_EQ(fields[10], "普通");
    sim.WithState([](SimState& state) {
        const Account* account = state.FindAccount("newuser01");
        // Inside a lambda, ASSERT leaves only the lambda; that is enough to keep the next line
        // from using a null account.
        ASSERT_NE(account, nullptr);
        // The login reply carries the question but not the answer, so the answer is read from the
        // state.
        EXPECT_EQ(account->securityAnswer, "飞行");
    });
}

TEST_F(AccountMethodsTest, RegistrationWithAKnownRefereeIsAccepted) {
    Registration registration;
    // The referee must be an existing user name. abc123 comes from the fixture; ghost99 in the
    // refusal table does not exist.
    registration.referee = "abc123";
    EXPECT_EQ(Register(registration), "注册成功");
    sim.WithState([](SimState& state) { EXPECT_EQ(state.FindAccount("newuser01")->referee, "abc123"); });
}

TEST_F(AccountMethodsTest, RegistrationIsRefusedWithTheServerText) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because lambdas without captures convert to it.
        void (*change)(Registration&);
        const char* reply;
    };
    // Each case breaks one rule. The length cases change both passwords, to 5 and 17 characters,
    // so that they still match and only the 6-16 limit is broken. %7C becomes a bar once decoded,
    // which would shift the fields of a login reply.
    const Case cases[] = {
        {"TakenUserName", [](Registration& r) { r.username = "abc123"; }, "用户名已存在"},
        {"PasswordsDiffer", [](Registration& r) { r.password1 = "secret124"; }, "两次输入的密码不一致"},
        {"ShortPassword", [](Registration& r) { r.password = r.password1 = "12345"; },
         "密码长度必须为6-16位"},
        {"LongPassword", [](Registration& r) { r.password = r.password1 = "12345678901234567"; },
         "密码长度必须为6-16位"},
        {"ShortUserName", [](Registration& r) { r.username = "abc12"; }, "用户名格式错误"},
        {"ChineseUserName", [](Registration& r) { r.username = "%E4%B8%AD%E6%96%87abc"; }, "用户名格式错误"},
        {"UnknownReferee", [](Registration& r) { r.referee = "ghost99"; }, "推荐人不存在"},
        {"BarInName", [](Registration& r) { r.fullname = "a%7Cb"; }, "资料中含有非法字符"},
        {"WrongType", [](Registration& r) { r.type = "2"; }, "参数错误"},
    };
    for (const Case& c : cases) {
        // A new one for each case, so changes don't add up.
        Registration registration;
        c.change(registration);
        EXPECT_EQ(Register(registration), c.reply) << c.name;
    }
    // No refusal left an account behind, and the attempt to take abc123 did not touch its password
    // or balance.
    EXPECT_EQ(AccountCount(), 1u);
    EXPECT_EQ(Sign("abc123", "pass1234").substr(0, 5), "12.50");
}

TEST_F(AccountMethodsTest, RegistrationWithoutAllKeysIsRefused) {
    // A missing key is refused even though an empty Referee is accepted.
    EXPECT_EQ(Call(Role::Account, "/ZC/username=newuser01&password=secret123&password1=secret123"),
              "参数错误");
    EXPECT_EQ(AccountCount(), 1u);
}

TEST(DemoData, DemoAndMerchantAccountsCanSignIn) {
    SimOptions options;
    options.demoData = true;
    Simulator sim(options);

    auto demo = RawGet(sim.Port(Role::Account), "/sign/username=demo01&password=demo123456");
    ASSERT_TRUE(demo);
    const std::vector<std::string> fields = Fields(demo->Utf8());
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[0], "100.00");
    EXPECT_EQ(fields[1], "80.00");
    EXPECT_EQ(fields[9], "800012345");
    EXPECT_EQ(fields[10], "普通");
    EXPECT_NE(fields[8].find("\r\n"), std::string::npos);
    for (size_t i : {4, 5, 6, 7}) EXPECT_FALSE(fields[i].empty()) << i;

    auto shop = RawGet(sim.Port(Role::Account), "/sign/username=shop01&password=shop123456");
    ASSERT_TRUE(shop);
    EXPECT_EQ(Fields(shop->Utf8()).at(10), "商户");
}

}  // namespace
}  // namespace lz::sim
