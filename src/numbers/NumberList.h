#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numbers/NumberRow.h"

namespace lz {

namespace ui {
class ReportList;
}

// The take a row of the number list holds. Every take and every re-use is a take of its
// own, so the same number taken again is another take: an answer, a release or a re-use
// meant for one take never lands on a later one. 0 is no take.
using TakeId = quint64;

// A take that no row holds yet.
TakeId NewTakeId();

// One look at the row of a take.
struct ListedTake {
    std::string number;
    std::string region;
    std::string status;
    std::string takeTime;
    // The moment the take time stands for; nothing when the row carries none.
    std::optional<QDateTime> takenAt;
    std::string projectId;
};

// A number handed out of the list to be given back or taken again.
struct HandedOutNumber {
    std::string number;
    std::string projectId;
};

// The rows of 超级列表框_取码_列表框, addressed by their takes. Callable from any thread;
// each operation is one operation on the window thread, so nothing changes the list
// between its look-up and its write.
//
// A row handed out (to a release, a blacklisting or a re-use) belongs to that action alone
// until it removes the row, renews it or puts it back: nothing else starts on its take, so
// no number is sent back twice or taken again while it is on its way back. Answers for its
// take still land on it, and none for an earlier take does.
class NumberList {
public:
    explicit NumberList(ui::ReportList* list) : list_(list) {}

    // A new take at the end of the list, with its sequence number, the number, an empty
    // status and the take time of takenAt.
    TakeId Add(const std::string& number, const std::string& projectId, const QDateTime& takenAt);

    // The takes listed now, top to bottom; rows handed out are not among them.
    std::vector<TakeId> Takes() const;
    // The take of the selected row: nothing when no row is selected, 0 when the selected
    // row is handed out.
    std::optional<TakeId> SelectedTake() const;
    // Nothing when the take is no longer listed.
    std::optional<ListedTake> Look(TakeId take) const;
    // Writes the cells into the row of the take, handed out or not, all of them or, when no
    // row holds the take any more, none. True when written.
    bool Write(TakeId take, const std::vector<std::pair<NumberRow::Column, std::string>>& cells);

    // Hands the row of the take out; nothing when the take is no longer listed (removed,
    // taken again, or handed out already).
    std::optional<HandedOutNumber> HandOut(TakeId take);
    // The row handed out for the take back in the list, unchanged.
    void PutBack(TakeId take);
    // The row handed out for the take holds a new take now: the number taken again, waiting
    // for its SMS from takenAt on. Code and SMS stay until a new SMS replaces them. Returns
    // the new take (0 when the row is gone).
    TakeId Renew(TakeId take, const std::string& number, const QDateTime& takenAt);
    // The rows handed out for these takes leave the list.
    void Remove(const std::vector<TakeId>& takes);

private:
    ui::ReportList* const list_;
};

}  // namespace lz
