#include "records/RecordFeatures.h"

#include <memory>

#include "records/PagedRecordView.h"
#include "records/RechargeRecordPage.h"
#include "records/ReferralRecordPage.h"
#include "records/SmsRecordPage.h"
#include "records/WithdrawalRecordPage.h"
#include "window/MainWindow.h"

namespace lz {

void InstallRecordFeatures(MainWindow& window) {
    // One search flag for both paged views.
    auto searchFlag = std::make_shared<RecordSearchFlag>();
    new SmsRecordPage(window, searchFlag);
    new WithdrawalRecordPage(window);
    new ReferralRecordPage(window, searchFlag);
    new RechargeRecordPage(window);
}

}  // namespace lz
