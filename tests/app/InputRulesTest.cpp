/*
 * Runs tables of input through the login and registration rules and compares the text they return,
 * which is empty for input that passes and otherwise names the first problem found. Rows with two
 * faults at once fix the order of the rules, since a single message comes back. Registration rows
 * start from one valid record and spoil it through a function, so the message can be traced to
 * that change.
 */
#include <gtest/gtest.h>

#include "app/InputRules.h"

namespace lz {
namespace {

struct LoginCase {
    // Becomes part of the test's name, so it must be unique in its table and hold no spaces or
    // punctuation.
    const char* name;
    std::string userName, password, problem;
};

class LoginRulesTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginRulesTest, ChecksInTheLoginOrder) {
    EXPECT_EQ(LoginInputProblem(GetParam().userName, GetParam().password), GetParam().problem);
}

// The rows together pin this order: allowed characters, name too short, password length, name too
// long. For example, "demo1" has 5 characters and comes with a 20-character password, yet the name
// is reported; a 17-character name with a 17-character password reports the password.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRulesTest,
    ::testing::Values(
        LoginCase{"UpperCaseLetterIsAccepted", "Demo01", "secret1", ""},
        LoginCase{"MailLikeNameIsAccepted", "a.b@c.cn", "secret1", ""},
        LoginCase{"ChineseBeforeAnyLengthCheck", "用", "", "用户名不支持中文或字符"},
        LoginCase{"UnderscoreIsRefused", "demo_01", "secret1", "用户名不支持中文或字符"},
        LoginCase{"ShortNameBeforePassword", "demo1", "12345678901234567890", "用户名长度少于6位。"},
        LoginCase{"ShortPassword", "demo01", "12345", "密码长度少于6位。"},
        LoginCase{"LongPassword", "demo01", "12345678901234567", "密码长度大于16位。"},
        LoginCase{"LongNameAfterBothPasswordChecks", "abcdefghijklmnopq", "secret1", "用户长度大于16位。"},
        LoginCase{"LongNameWithLongPasswordReportsPassword", "abcdefghijklmnopq", "12345678901234567",
                  "密码长度大于16位。"}),
    [](const auto& info) { return info.param.name; });

// Filled by position, so it depends on the field order of RegistrationInput. The answer 蓝色 passes
// with two characters while 蓝 alone is refused, so its length is not a plain character count
// against the 3 in the message.
RegistrationInput ValidRegistration() {
    return {"newuser1", "secret12", "secret12", "123456", "张三", "zhangsan@example.com", "蓝色"};
}

struct RegistrationCase {
    const char* name;
    // A plain function pointer: the rows' lambdas convert to it because they capture nothing.
    void (*change)(RegistrationInput&);
    std::string problem;
};

class RegistrationRulesTest : public ::testing::TestWithParam<RegistrationCase> {};

TEST_P(RegistrationRulesTest, ChecksInTheRegistrationOrder) {
    RegistrationInput input = ValidRegistration();
    GetParam().change(input);
    EXPECT_EQ(RegistrationInputProblem(input), GetParam().problem);
}

// A row that aims at a later rule must satisfy the earlier ones. LongPassword therefore changes
// both password fields, since a lone change would be reported as a mismatch, and "secret13" keeps
// a valid length. The QQ number 123456 passes in the valid record, so six digits are enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrationRulesTest,
    ::testing::Values(
        RegistrationCase{"Valid", [](RegistrationInput&) {}, ""},
        RegistrationCase{"ChineseName", [](RegistrationInput& r) { r.userName = "新用户abc"; },
                         "注册不支持中文或字符"},
        RegistrationCase{"ShortNameFirst",
                         [](RegistrationInput& r) {
                             // Name and password are both too short here; the name's message must
                             // win.
                             r.userName = "abcde";
                             r.password = "1";
                         },
                         "用户名长度必须大于6位。"},
        RegistrationCase{"ShortPassword", [](RegistrationInput& r) { r.password = "12345"; },
                         "密码长度必须大于6位。"},
        RegistrationCase{"ShortConfirmation", [](RegistrationInput& r) { r.confirmation = "12345"; },
                         "确认密码长度必须大于6位。"},
        RegistrationCase{"Mismatch", [](RegistrationInput& r) { r.confirmation = "secret13"; },
                         "密码与确认密码不一致。"},
        RegistrationCase{"ShortAnswer", [](RegistrationInput& r) { r.securityAnswer = "蓝"; },
                         "安全答案必须大于3位。"},
        RegistrationCase{"LongName", [](RegistrationInput& r) { r.userName = "abcdefghijklmnopq"; },
                         "用户长度大于16位。"},
        RegistrationCase{"LongPassword",
                         [](RegistrationInput& r) { r.password = r.confirmation = "12345678901234567"; },
                         "密码长度大于16位。"},
        RegistrationCase{"ShortQq", [](RegistrationInput& r) { r.contactQq = "1234"; },
                         "QQ号位数必须大于6位"},
        RegistrationCase{"NoRealName", [](RegistrationInput& r) { r.realName = ""; },
                         "请输入支付宝姓名[用于开发者提现]"},
        RegistrationCase{"NoAlipay", [](RegistrationInput& r) { r.alipayAccount = ""; },
                         "请输入支付宝账号[用于开发者提现]"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lz
