#include "encoding/Gbk.h"
#include "sim/Methods.h"

namespace lz::sim {
namespace {

constexpr std::string_view kWrongAnswer = "安全答案错误，修改失败";

bool HasSeparator(std::string_view value) {
    // A "|" would shift the fields of the login reply, a "," those of the withdrawal list.
    return value.find_first_of("|,") != std::string_view::npos;
}

// xg_mm: the new password takes effect at once; the old one no longer signs in.
MethodReply ChangePassword(const MethodCall& call, SimState& state) {
    Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    if (call.Value("w") != account->securityAnswer) return MethodReply::Text(kWrongAnswer);
    const std::string_view password = call.Value("p");
    const int length = lz::GbkLength(password);
    if (length < 6 || length > 16) return MethodReply::Text("密码长度必须为6-16位");
    if (HasSeparator(password)) return MethodReply::Text("密码中含有非法字符");
    account->password = std::string(password);
    return MethodReply::Text("修改成功");
}

// xg_zl: contact QQ, legal name and Alipay account.
MethodReply ChangeProfile(const MethodCall& call, SimState& state) {
    Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    if (call.Value("w") != account->securityAnswer) return MethodReply::Text(kWrongAnswer);
    const std::string_view qq = call.Value("q");
    if (qq.size() < 5 || qq.find_first_not_of("0123456789") != std::string_view::npos)
        return MethodReply::Text("联系QQ格式错误");
    if (call.Value("z").empty() || call.Value("f").empty()) return MethodReply::Text("资料不完整");
    for (std::string_view key : {"q", "z", "f"}) {
        if (HasSeparator(call.Value(key))) return MethodReply::Text("资料中含有非法字符");
    }
    account->contactQq = std::string(qq);
    account->realName = std::string(call.Value("z"));
    account->alipayAccount = std::string(call.Value("f"));
    return MethodReply::Text("个人信息修改成功");
}

// xg_aq: a new security question with its answer, authorised by the current answer.
MethodReply ChangeSecurityQuestion(const MethodCall& call, SimState& state) {
    Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    if (call.Value("w") != account->securityAnswer) return MethodReply::Text("旧的安全答案错误，修改失败");
    if (call.Value("xt").empty()) return MethodReply::Text("请选择新的安全问题");
    if (call.Value("w1").empty()) return MethodReply::Text("新的安全答案不能为空");
    for (std::string_view key : {"xt", "w1"}) {
        if (HasSeparator(call.Value(key))) return MethodReply::Text("资料中含有非法字符");
    }
    account->securityQuestion = std::string(call.Value("xt"));
    account->securityAnswer = std::string(call.Value("w1"));
    return MethodReply::Text("安全设置修改成功");
}

}  // namespace

void AddAccountSettingsMethods(MethodTable& table) {
    table.Add("xg_mm", ChangePassword);
    table.Add("xg_zl", ChangeProfile);
    table.Add("xg_aq", ChangeSecurityQuestion);
}

}  // namespace lz::sim
