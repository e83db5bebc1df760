#pragma once

#include <string>

class QComboBox;

namespace lz {

// The filters of a take, read from a page's three drop-downs. Each first entry (默认)
// sends nothing; operator and card send the entry's index, the region its name.
struct TakeFilters {
    std::string operatorFilter;
    std::string region;
    std::string card;
};

TakeFilters ReadTakeFilters(QComboBox* operators, QComboBox* regions, QComboBox* cards);

}  // namespace lz
