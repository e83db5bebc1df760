#pragma once

namespace lz {

class TakePage;

// 获取手机号: takes up to ten numbers for the chosen favourite, after giving back every
// number still in the list. Runs on a thread of its own, one per click; the take buttons
// stay disabled while it runs.
void TakeNumbersWorker(TakePage& page);

// 指定取号: takes the number typed into 编辑框_取号_指定, on the window thread.
void TakeSpecifiedNumber(TakePage& page);

// 再次使用号码: takes the selected row's number again for the chosen favourite and sets the
// row waiting for a new SMS, with a new take time.
void ReuseNumber(TakePage& page);

// 不过滤已做号码 clicked: TakeLoopFlag becomes "2" while the box is ticked, "1" otherwise.
void UpdateTakeLoopFlag(TakePage& page);

}  // namespace lz
