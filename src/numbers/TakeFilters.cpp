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

const std::vector<std::string> kOperatorChoices = {"默认", "移动", "联通", "电信"};
const std::vector<std::string> kCardTypeChoices = {"默认", "虚拟", "实卡"};

TakeFilters ReadTakeFilters(QComboBox* operators, QComboBox* regions, QComboBox* cards) {
    return {FilterIndex(operators), RegionFilter(regions), FilterIndex(cards)};
}

}  // namespace lz
