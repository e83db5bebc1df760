#pragma once

namespace lz {

class SendPage;

namespace send {

// Follows the number of the 发短信 page until its send result is in: polls yh_qm about
// every 5.4 seconds while the status is empty or says no result yet, stops on a final
// status and gives up 300 seconds after the take. Reads the page's boxes at the start of
// every cycle, writes an answer only while the page still holds the take it was asked for,
// and never returns.
void SendResultWorker(SendPage& page);

}  // namespace send
}  // namespace lz
