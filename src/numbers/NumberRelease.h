#pragma once

#include <string_view>

namespace lz {

class TakePage;

// Giving numbers back (yh_sf) or blacklisting them (yh_lh). Every number goes under the
// project ID it was taken for (its row's column 7), and rows are removed whatever the
// server answers: a number that could not be released stays taken on the server until the
// platform frees it.
struct NumberDisposal {
    std::string_view method;
    // The confirmation, asked with the action's own name.
    std::string_view question;
};
inline constexpr NumberDisposal kRelease{"yh_sf", "释放号码"};
inline constexpr NumberDisposal kBlacklist{"yh_lh", "拉黑号码"};

// The row selected when the item is chosen, after the confirmation (menu items 释放号码 and
// 拉黑号码); nothing is sent for a number already on its way back.
void DisposeSelectedNumber(TakePage& page, const NumberDisposal& disposal);

// Every row, after the confirmation and with the take buttons disabled meanwhile (buttons
// 释放号码 and 号码加黑).
void DisposeAllNumbers(TakePage& page, const NumberDisposal& disposal);

// Every number listed when it starts, without asking, on the caller's thread, 200 ms apart,
// with the progress label shown meanwhile; the list ends without them. Every take starts
// with this.
void EmptyNumberList(TakePage& page, const NumberDisposal& disposal);

// The four take buttons go on and off together.
void SetTakeButtonsEnabled(TakePage& page, bool enabled);

}  // namespace lz
