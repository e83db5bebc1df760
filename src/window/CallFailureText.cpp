#include "window/CallFailureText.h"

#include <map>

#include "service/UnansweredCallText.h"

namespace lz {
namespace {

// The workflow that each method of the logged-in user serves, named as the window names it.
// yh_qm serves both the code poll and the send result: both read what came for a number.
const std::map<std::string, std::string, std::less<>>& Workflows() {
    static const std::map<std::string, std::string, std::less<>> workflows = {
        {"xg_mm", "修改密码"},
        {"xg_zl", "个人信息"},
        {"xg_aq", "安全设置"},
        {"liebiao_xm", "项目列表"},
        {"xiangmu_ysc", "收藏项目"},
        {"xiangmu_shouchan", "收藏"},
        {"xiangmu_qxsc", "取消收藏"},
        {"sq_dx", "添加项目"},
        {"yh_zs_lb", "专属对接"},
        {"yh_zs_gk_lb", "公开专属"},
        {"yh_zs_jr", "加入专属"},
        {"yh_zs_sc", "删除对接"},
        {"yh_zs_fhzt", "暂停/恢复对接"},
        {"yh_gx", "余额"},
        {"yh_qh", "取号"},
        {"yh_sf", "释放号码"},
        {"yh_lh", "拉黑号码"},
        {"yh_qm", "读取短信"},
        {"fdx_tj", "发短信"},
        {"yh_mx", "短信明细"},
        {"yh_mx_s", "短信明细"},
        {"tj_mx", "推荐人明细"},
        {"tj_mx_s", "推荐人明细"},
        {"cz_mx", "充值记录"},
        {"tx_mx", "提现记录"},
        {"cx", "充值"},
        {"cz_tj", "手动充值"},
        {"sc", "扫码充值"},
        {"tj", "提现"},
    };
    return workflows;
}

}  // namespace

std::string CallFailureText(std::string_view method, CallFailure failure) {
    const std::string wrong = CallFailureWords(failure);
    if (wrong.empty()) return {};
    const auto workflow = Workflows().find(method);
    if (workflow == Workflows().end()) return wrong;
    return workflow->second + "：" + wrong;
}

std::string CallWorkflow(std::string_view method) {
    const auto workflow = Workflows().find(method);
    return workflow == Workflows().end() ? std::string(method) : workflow->second;
}

}  // namespace lz
