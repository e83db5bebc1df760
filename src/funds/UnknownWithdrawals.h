#pragma once

#include <string>
#include <vector>

namespace lz {

// One row of the withdrawal list as the user sees it: 姓名, 账户, 金额, 申请提现时间 (the row
// number and the 处理结果, which change from load to load, left out).
using ListedWithdrawal = std::vector<std::string>;
using ListedWithdrawals = std::vector<ListedWithdrawal>;

// The withdrawals of this session whose request got no answer: the server may have booked
// them. Each is remembered until a reload of the withdrawal list shows it, that is, lists a
// withdrawal of its amount that the list did not hold when its result became unknown.
// Window thread only.
class UnknownWithdrawals {
public:
    // A withdrawal of amount (as typed) got no answer; listedThen is the list reloaded after it.
    void Remember(const std::string& amount, ListedWithdrawals listedThen);
    // A reload of the list: every remembered withdrawal it shows is forgotten.
    void See(const ListedWithdrawals& listed);
    bool AnyUnknown() const { return !unknown_.empty(); }

private:
    struct Unknown {
        std::string amount;
        ListedWithdrawals listedThen;
    };
    std::vector<Unknown> unknown_;
};

}  // namespace lz
