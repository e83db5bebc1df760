#include "numbers/NumberList.h"

#include <atomic>

#include "numbers/DateTimeText.h"
#include "ui/Controls.h"
#include "ui/WindowThread.h"

namespace lz {
namespace {

// A handed-out row carries its take with this bit set: whoever holds it can still find
// it, no one looking for the take does.
constexpr quint64 kHandedOutBit = quint64{1} << 63;

quint64 HandedOutKey(TakeId take) {
    return take | kHandedOutBit;
}

}  // namespace

TakeId NewTakeId() {
    static std::atomic<TakeId> last{0};
    return ++last;
}

TakeId NumberList::Add(const std::string& number, const std::string& projectId, const QDateTime& takenAt) {
    const TakeId take = NewTakeId();
    ui::OnWindowThread([&] {
        // Counted and added in one operation: the sequence number is the count just before.
        const std::string sequence = std::to_string(ui::ListRowCount(list_) + 1);
        ui::ListAppendRow(list_, {sequence, number, "", "", "", "", DateTimeText(takenAt), projectId},
                          ui::CellMoment{NumberRow::kTakeTime, takenAt}, take);
    });
    return take;
}

std::vector<TakeId> NumberList::Takes() const {
    return ui::OnWindowThread([this] {
        std::vector<TakeId> takes;
        const int rows = ui::ListRowCount(list_);
        for (int row = 0; row < rows; ++row) {
            const quint64 key = ui::ListRowKey(list_, row);
            if (key != 0 && (key & kHandedOutBit) == 0) takes.push_back(key);
        }
        return takes;
    });
}

std::optional<TakeId> NumberList::SelectedTake() const {
    return ui::OnWindowThread([this]() -> std::optional<TakeId> {
        const int row = ui::ListSelectedRow(list_);
        if (row < 0) return std::nullopt;
        const quint64 key = ui::ListRowKey(list_, row);
        return (key & kHandedOutBit) ? 0 : key;
    });
}

std::optional<ListedTake> NumberList::Look(TakeId take) const {
    return ui::OnWindowThread([this, take]() -> std::optional<ListedTake> {
        const int row = take == 0 ? -1 : ui::ListRowOfKey(list_, take);
        if (row < 0) return std::nullopt;
        return ListedTake{ui::ListCell(list_, row, NumberRow::kNumber),
                          ui::ListCell(list_, row, NumberRow::kRegion),
                          ui::ListCell(list_, row, NumberRow::kStatus),
                          ui::ListCell(list_, row, NumberRow::kTakeTime),
                          ui::ListCellMoment(list_, row, NumberRow::kTakeTime),
                          ui::ListCell(list_, row, NumberRow::kProjectId)};
    });
}

bool NumberList::Write(TakeId take, const std::vector<std::pair<NumberRow::Column, std::string>>& cells) {
    return ui::OnWindowThread([&] {
        if (take == 0) return false;
        // A row handed out still holds its take until it is removed or renewed: an SMS that
        // arrives for a number on its way back is shown like any other.
        int row = ui::ListRowOfKey(list_, take);
        if (row < 0) row = ui::ListRowOfKey(list_, HandedOutKey(take));
        if (row < 0) return false;
        for (const auto& [column, text] : cells) ui::ListSetCell(list_, row, column, text);
        return true;
    });
}

std::optional<HandedOutNumber> NumberList::HandOut(TakeId take) {
    return ui::OnWindowThread([this, take]() -> std::optional<HandedOutNumber> {
        const int row = take == 0 ? -1 : ui::ListRowOfKey(list_, take);
        if (row < 0) return std::nullopt;
        ui::ListSetRowKey(list_, row, HandedOutKey(take));
        return HandedOutNumber{ui::ListCell(list_, row, NumberRow::kNumber),
                               ui::ListCell(list_, row, NumberRow::kProjectId)};
    });
}

void NumberList::PutBack(TakeId take) {
    ui::OnWindowThread([this, take] {
        const int row = ui::ListRowOfKey(list_, HandedOutKey(take));
        if (row >= 0) ui::ListSetRowKey(list_, row, take);
    });
}

TakeId NumberList::Renew(TakeId take, const std::string& number, const QDateTime& takenAt) {
    return ui::OnWindowThread([&]() -> TakeId {
        const int row = ui::ListRowOfKey(list_, HandedOutKey(take));
        if (row < 0) return 0;
        const TakeId renewed = NewTakeId();
        ui::ListSetCell(list_, row, NumberRow::kNumber, number);
        ui::ListSetCell(list_, row, NumberRow::kStatus, kStatusNoSmsYet);
        ui::ListSetCell(list_, row, NumberRow::kTakeTime, DateTimeText(takenAt), takenAt);
        ui::ListSetRowKey(list_, row, renewed);
        return renewed;
    });
}

void NumberList::Remove(const std::vector<TakeId>& takes) {
    ui::OnWindowThread([&] {
        for (const TakeId take : takes) ui::ListDeleteRow(list_, ui::ListRowOfKey(list_, HandedOutKey(take)));
    });
}

}  // namespace lz
