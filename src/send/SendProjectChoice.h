#pragma once

namespace lz {

class SendPage;

namespace send {

// The user picked a project on the 发短信 page: 组合框_发送号码 then offers the sender
// numbers of every listed project whose name line contains the picked display name.
void SelectSendProject(SendPage& page);

}  // namespace send
}  // namespace lz
