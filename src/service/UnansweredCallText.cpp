#include "service/UnansweredCallText.h"

#include <map>

namespace lz {
namespace {

// A call whose result the server may have booked: what it is called, and where the user
// sees whether it went through.
struct UnknownResult {
    const char* action;
    const char* whereToLook;
};

const std::map<std::string, UnknownResult, std::less<>>& ChangingCalls() {
    static const std::map<std::string, UnknownResult, std::less<>> calls = {
        {"ZC", {"注册", "账户可能已注册：请先用这个用户名登录一次，登录不上再重新注册。"}},
        {"xg_mm",
         {"修改密码",
          "新密码可能已生效：程序先向服务器确认当前的密码，再继续其他操作。下次登录请先用新密码，登录不上再用"
          "原密码。"}},
        {"xg_zl", {"个人信息修改", "请重新登录后打开个人信息，查看资料是否已修改，再决定是否重试。"}},
        {"xg_aq", {"安全设置", "请重新登录后打开安全设置，查看安全问题是否已更换，再决定是否重试。"}},
        {"cz_tj", {"充值", "请在充值记录中查看这笔充值是否已到账，再决定是否重新提交。"}},
        {"fdx_tj", {"发送短信", "短信可能已提交：请看发短信页的取码状态，再决定是否重新发送。"}},
        {"yh_zs_jr", {"加入专属", "请刷新专属对接列表，查看是否已加入，再决定是否重试。"}},
        {"yh_zs_sc", {"删除对接", "请刷新专属对接列表，查看对接是否已删除，再决定是否重试。"}},
        {"yh_zs_fhzt", {"暂停/恢复对接", "请刷新专属对接列表，查看对接的状态，再决定是否重试。"}},
        {"xiangmu_shouchan", {"收藏", "请刷新收藏项目，查看项目是否已收藏，再决定是否重试。"}},
        {"sq_dx", {"添加项目", "申请可能已提交：请稍后在项目列表中查看，再决定是否重新申请。"}},
        {"yh_sf", {"释放号码", "号码可能已释放：可以再释放一次，不会多扣费。"}},
        {"yh_lh", {"拉黑号码", "号码可能已拉黑：可以再拉黑一次，不会多扣费。"}},
    };
    return calls;
}

// A call that only reads, named as the user knows it.
const std::map<std::string, std::string, std::less<>>& ReadingCalls() {
    static const std::map<std::string, std::string, std::less<>> calls = {
        {"sign", "登录"},
        {"cx", "查询充值账户"},
    };
    return calls;
}

}  // namespace

std::string CallFailureWords(CallFailure failure) {
    switch (failure) {
        case CallFailure::kNone:
            break;
        case CallFailure::kUnreachable:
            return "连接服务器失败";
        case CallFailure::kNoAnswer:
            return "服务器无响应";
        case CallFailure::kBrokenReply:
            return "服务器回复有误";
        case CallFailure::kBadCertificate:
            return "证书无效";
    }
    return {};
}

std::string UnansweredCallMessage(std::string_view method, CallFailure failure) {
    const std::string words = CallFailureWords(failure);
    if (words.empty()) return {};
    if (failure == CallFailure::kBadCertificate) {
        // The request was never sent to a server that could not prove who it is: nothing is
        // unknown, and trying again changes nothing until the certificate does.
        if (const auto changing = ChangingCalls().find(method); changing != ChangingCalls().end())
            return std::string(changing->second.action) + "：" + words;
        if (const auto reading = ReadingCalls().find(method); reading != ReadingCalls().end())
            return reading->second + "：" + words;
        return words;
    }
    if (const auto changing = ChangingCalls().find(method); changing != ChangingCalls().end())
        return std::string(changing->second.action) + "结果未知：" + words + "。" +
               changing->second.whereToLook;
    if (const auto reading = ReadingCalls().find(method); reading != ReadingCalls().end())
        return reading->second + "：" + words + "，请稍后再试。";
    return words + "，请稍后再试。";
}

std::string ShownReplyText(std::string_view method, const ServiceAnswer& answer) {
    if (!answer.Answered()) return UnansweredCallMessage(method, answer.failure);
    // No method answers with nothing at all: an empty body is no reply to show.
    if (answer.text.empty()) return UnansweredCallMessage(method, CallFailure::kBrokenReply);
    return answer.text;
}

}  // namespace lz
