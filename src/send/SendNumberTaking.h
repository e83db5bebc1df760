#pragma once

namespace lz {

class SendPage;

namespace send {

// 取号: one new number for the chosen send project, with its home region and take time.
// Runs on the window thread with the whole window disabled.
void TakeSendNumber(SendPage& page);

// 指定取号: the number typed into 编辑框_发短信_指定, taken the same way.
void TakeSpecifiedSendNumber(SendPage& page);

// 不过滤已做号码 clicked: SendLoopFlag becomes "2" while the box is ticked, "1" otherwise.
void UpdateSendLoopFlag(SendPage& page);

}  // namespace send
}  // namespace lz
