#include "settings/AccountSettingsRules.h"

#include "encoding/Gbk.h"
#include "service/TextOps.h"

namespace lz {
namespace {

constexpr int kShortestPassword = 6;
constexpr int kLongestPassword = 15;
constexpr int kShortestQq = 6;
constexpr long long kSmallestQq = 100000;

// The server keeps the account's texts in the record that every login reply is cut from
// on "|": one inside a text would move the later fields of all the account's logins.
std::string SeparatorProblem(const std::string& text, const char* caption) {
    if (text.find('|') == std::string::npos) return {};
    return std::string(caption) + "不能包含“|”";
}

}  // namespace

std::string PasswordChangeProblem(const std::string& answer, const std::string& newPassword,
                                  const std::string& confirmation) {
    if (answer.empty()) return "请输入安全答案";
    const int length = GbkLength(newPassword);
    if (length < kShortestPassword || length > kLongestPassword) return "新密码长度不够或新密码长度过长";
    if (GbkLength(confirmation) < kShortestPassword) return "确认码长度不够";
    if (newPassword != confirmation) return "输入的新密码与确认码不一致";
    return {};
}

std::string ProfileChangeProblem(const std::string& answer, const std::string& contactQq,
                                 const std::string& realName, const std::string& alipayAccount) {
    if (answer.empty()) return "请输入安全答案";
    // Six bytes or more pass whatever they hold; the server judges the rest.
    if (GbkLength(contactQq) < kShortestQq && LeadingInteger(contactQq) < kSmallestQq)
        return "请输入正确的联系QQ";
    if (realName.empty()) return "请输入真实姓名";
    if (alipayAccount.empty()) return "请输入支付宝";
    std::string problem = SeparatorProblem(contactQq, "联系QQ");
    if (problem.empty()) problem = SeparatorProblem(realName, "真实姓名");
    if (problem.empty()) problem = SeparatorProblem(alipayAccount, "支付宝");
    return problem;
}

std::string SecurityChangeProblem(const std::string& oldAnswer, const std::string& newAnswer) {
    if (oldAnswer.empty()) return "请输入旧的安全答案";
    if (newAnswer.empty()) return "请输入新的安全答案";
    return SeparatorProblem(newAnswer, "新安全答案");
}

}  // namespace lz
