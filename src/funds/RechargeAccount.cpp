#include "funds/RechargeAccount.h"

namespace lz {

RechargeAccount& RechargeAccount::Instance() {
    static RechargeAccount instance;
    return instance;
}

}  // namespace lz
