#pragma once

namespace lz {

class TakePage;

// The copy actions of the number list. Each puts exactly one text on the clipboard.

// 复制手机号码(A), 复制验证码(B), 复制短信内容(C): one cell of the selected row (an empty
// cell empties the clipboard), only while the chosen favourite's ID is above 1000.
void CopySelectedNumber(TakePage& page);
void CopySelectedCode(TakePage& page);
void CopySelectedSms(TakePage& page);

// 复制全部手机号码(D): every non-empty number followed by CR LF; nothing when there is none.
void CopyAllNumbers(TakePage& page);

// Double-click: the selected row's code, or its number while it has no code.
void CopyCodeOrNumber(TakePage& page);

}  // namespace lz
