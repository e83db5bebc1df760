#include "sim/FundsBook.h"
#include "sim/Methods.h"

namespace lz::sim {
namespace {

constexpr std::string_view kReceiveKind = "1";
constexpr std::string_view kSendKind = "2";

// sq_dx: an application for a new project, "m" its name and, by kind "l", "dx" the SMS
// template (1) or "hm" the sender numbers (2). The values arrive as UTF-8 escapes.
MethodReply ApplyForProject(const MethodCall& call, SimState& state) {
    const Account* account = Caller(call, state);
    if (!account) return MethodReply::Text(kBadCredentialsText);
    const std::string_view kind = call.Value("l");
    if (kind != kReceiveKind && kind != kSendKind) return MethodReply::Text("项目类型错误");
    const std::string_view name = call.Value("m");
    const std::string_view detail = call.Value(kind == kReceiveKind ? "dx" : "hm");
    if (name.empty()) return MethodReply::Text("项目名称不能为空");
    if (detail.empty())
        return MethodReply::Text(kind == kReceiveKind ? "短信模板不能为空" : "发送号码不能为空");
    state.funds.applications.push_back(
        {account->userName, std::string(kind), std::string(name), std::string(detail)});
    return MethodReply::Text("审核中");
}

}  // namespace

void AddApplicationMethods(MethodTable& table) {
    table.Add("sq_dx", ApplyForProject);
}

}  // namespace lz::sim
