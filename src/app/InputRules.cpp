#include "app/InputRules.h"

#include "encoding/Gbk.h"

namespace lz {

bool IsPlainAccountName(const std::string& name) {
    // Bytes of a non-ASCII character are 0x80 or above and match no allowed range. An empty name
    // passes; the callers' length test catches it.
    for (unsigned char byte : name) {
        char c = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
        bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '@' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

std::string LoginInputProblem(const std::string& userName, const std::string& password) {
    if (!IsPlainAccountName(userName)) return "用户名不支持中文或字符";
    // Lengths of 6 and 16 both pass.
    if (GbkLength(userName) < 6) return "用户名长度少于6位。";
    if (GbkLength(password) < 6) return "密码长度少于6位。";
    if (GbkLength(password) > 16) return "密码长度大于16位。";
    if (GbkLength(userName) > 16) return "用户长度大于16位。";
    return {};
}

std::string RegistrationInputProblem(const RegistrationInput& in) {
    if (!IsPlainAccountName(in.userName)) return "注册不支持中文或字符";
    if (GbkLength(in.userName) < 6) return "用户名长度必须大于6位。";
    if (GbkLength(in.password) < 6) return "密码长度必须大于6位。";
    if (GbkLength(in.confirmation) < 6) return "确认密码长度必须大于6位。";
    if (in.password != in.confirmation) return "密码与确认密码不一致。";
    if (GbkLength(in.securityAnswer) < 3) return "安全答案必须大于3位。";
    if (GbkLength(in.userName) > 16) return "用户长度大于16位。";
    // The confirmation equals the password by now, so it needs no upper limit of its own.
    if (GbkLength(in.password) > 16) return "密码长度大于16位。";
    if (GbkLength(in.contactQq) < 5) return "QQ号位数必须大于6位";
    if (GbkLength(in.realName) < 1) return "请输入支付宝姓名[用于开发者提现]";
    if (in.alipayAccount.empty()) return "请输入支付宝账号[用于开发者提现]";
    return {};
}

}  // namespace lz
