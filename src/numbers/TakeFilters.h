#pragma once

#include <string>
#include <vector>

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

// The design's entries of the operator and card-type drop-downs of the 取号 and 发短信
// pages.
extern const std::vector<std::string> kOperatorChoices;
extern const std::vector<std::string> kCardTypeChoices;

}  // namespace lz
