#include "numbers/TakeFilters.h"

#include "ui/Controls.h"

namespace lz {
namespace {

std::string FilterIndex(QComboBox* combo) {
    const int index = ui::ComboSelectedIndex(combo);
    return index <= 0 ? std::string() : std::to_string(index);
}

std::string RegionFilter(QComboBox* combo) {
    return ui::ComboSelectedIndex(combo) <= 0 ? std::string() : ui::ComboSelectedText(combo);
}

}  // namespace

TakeFilters ReadTakeFilters(QComboBox* operators, QComboBox* regions, QComboBox* cards) {
    return {FilterIndex(operators), RegionFilter(regions), FilterIndex(cards)};
}

}  // namespace lz
