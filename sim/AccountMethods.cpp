/*
 * Answers the sign-in, balance and registration calls. Sign and Balance find the account through
 * Caller and return stored strings joined by "|", so a client can tell the fields apart by
 * position alone. Register runs its checks first and calls PutAccount last, so a refused
 * registration leaves the state as it was. AddAccountMethods binds the three handlers to their
 * method names.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "encoding/Gbk.h"
#include "sim/Methods.h"

namespace lz::sim {
namespace {

std::string Join(std::initializer_list<std::string_view> fields) {
    std::string out;
    // A flag, not a test for empty output, decides on the separator, so a leading empty field
    // keeps its place: {"", "5.00"} gives "|5.00".
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) out += '|';
        first = false;
        out += field;
    }
    return out;
}

MethodReply Sign(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    // The order is part of the reply: balance is field 0, the announcement field 8 and the account
    // kind field 10. An added or moved field shifts those after it.
    return MethodReply::Text(
        Join({account->balance, account->withdrawable, account->loginField2, account->loginField3,
              account->securityQuestion, account->contactQq, account->realName, account->alipayAccount,
              state.announcement, state.serviceQq, account->kind}));
}

MethodReply Balance(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    return MethodReply::Text(Join({account->balance, account->withdrawable}));
}

bool IsValidUserName(std::string_view name) {
    if (name.size() < 6 || name.size() > 16) return false;
    // The unsigned char parameter matters: a negative char passed to isdigit or tolower is
    // undefined behaviour, and UTF-8 text can hold such bytes.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isdigit(c) || (std::tolower(c) >= 'a' && std::tolower(c) <= 'z') || c == '@' || c == '.';
    });
}

// Registration checks what a careful server checks even though the client checked it
// already: nothing reaches the account table that would break a later reply.
MethodReply Register(const MethodCall& call, SimState& state) {
    static constexpr std::array<std::string_view, 10> keys = {"username", "password", "password1", "QQ",
                                                              "Fullname", "account",  "Referee",   "problem",
                                                              "Answer",   "type"};
    // Only presence is tested here. An empty "Referee" passes and later means that there is none.
    for (std::string_view key : keys) {
        if (!call.Has(key)) return MethodReply::Text("参数错误");
    }
    if (call.Value("type") != "1") return MethodReply::Text("参数错误");
    if (!IsValidUserName(call.Value("username"))) return MethodReply::Text("用户名格式错误");
    int passwordLength = lz::GbkLength(call.Value("password"));
    if (passwordLength < 6 || passwordLength > 16) return MethodReply::Text("密码长度必须为6-16位");
    if (call.Value("password") != call.Value("password1")) return MethodReply::Text("两次输入的密码不一致");
    // A "|" would shift every field of the login reply.
    for (std::string_view key : keys) {
        if (call.Value(key).find('|') != std::string_view::npos)
            return MethodReply::Text("资料中含有非法字符");
    }
    if (state.FindAccount(call.Value("username"))) return MethodReply::Text("用户名已存在");
    // The new name is not stored yet, so a user who names himself as referee is refused too.
    if (!call.Value("Referee").empty() && !state.FindAccount(call.Value("Referee"))) {
        return MethodReply::Text("推荐人不存在");
    }

    // Balance, withdrawable amount and kind are not taken from the call; they keep the defaults of
    // Account.
    Account account;
    account.userName = call.Value("username");
    account.password = call.Value("password");
    account.contactQq = call.Value("QQ");
    account.realName = call.Value("Fullname");
    account.alipayAccount = call.Value("account");
    account.referee = call.Value("Referee");
    account.securityQuestion = call.Value("problem");
    account.securityAnswer = call.Value("Answer");
    state.PutAccount(std::move(account));
    return MethodReply::Text("注册成功");
}

}  // namespace

void AddAccountMethods(MethodTable& table) {
    table.Add("sign", Sign);
    table.Add("ZC", Register);
    table.Add("yh_gx", Balance);
}

}  // namespace lz::sim
