#include "funds/UnknownWithdrawals.h"

#include <algorithm>
#include <cmath>

#include "funds/Amount.h"

namespace lz {
namespace {

constexpr size_t kAmountField = 2;

bool SameAmount(const std::string& typed, const ListedWithdrawal& row) {
    // The list writes the amount its own way ("10.00" for a typed "10").
    return row.size() > kAmountField && std::fabs(AmountOf(typed) - AmountOf(row[kAmountField])) < 0.005f;
}

}  // namespace

void UnknownWithdrawals::Remember(const std::string& amount, ListedWithdrawals listedThen) {
    unknown_.push_back({amount, std::move(listedThen)});
}

void UnknownWithdrawals::See(const ListedWithdrawals& listed) {
    ListedWithdrawals unclaimed = listed;
    std::erase_if(unknown_, [&unclaimed](const Unknown& unknown) {
        // A row the list held already is an older withdrawal; each new row shows one withdrawal.
        const auto shown =
            std::find_if(unclaimed.begin(), unclaimed.end(), [&unknown](const ListedWithdrawal& row) {
                return SameAmount(unknown.amount, row) &&
                       std::find(unknown.listedThen.begin(), unknown.listedThen.end(), row) ==
                           unknown.listedThen.end();
            });
        if (shown == unclaimed.end()) return false;
        unclaimed.erase(shown);
        return true;
    });
}

}  // namespace lz
