#pragma once

namespace lz {

class SendPage;

namespace send {

// 号码加黑 and 释放号码 of the 发短信 page: after the confirmation the page's number goes back
// (yh_lh or yh_sf); on success the page is emptied for the next take.
void BlacklistSendNumber(SendPage& page);
void ReleaseSendNumber(SendPage& page);

}  // namespace send
}  // namespace lz
