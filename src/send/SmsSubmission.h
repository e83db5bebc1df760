#pragma once

namespace lz {

class SendPage;

namespace send {

// 发送短信: has the platform send the typed text from the taken number to the chosen sender
// number (fdx_tj) and shows the platform's answer, whatever it is. The result itself is
// followed by the result worker.
void SubmitSms(SendPage& page);

}  // namespace send
}  // namespace lz
