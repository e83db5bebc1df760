#pragma once

#include <string>

namespace lz {

// The Alipay account to transfer to and its payee, from the last cx reply of two or more
// fields. Both start empty and outlive every recharge window, so a newly opened window
// copies the account of the last reply before it asks again. Window thread only.
struct RechargeAccount {
    std::string account;
    std::string payee;

    static RechargeAccount& Instance();
};

}  // namespace lz
