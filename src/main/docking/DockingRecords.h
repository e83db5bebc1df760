#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz::docking {

// Columns of both docking lists. On the public list the state column is hidden.
enum DockingColumn { kCodeColumn = 0, kNameColumn = 1, kPriceColumn = 2, kKindColumn = 3, kStateColumn = 4,
                     kCardsColumn = 5 };

inline constexpr const char* kActiveState = "正常";
inline constexpr const char* kPausedState = "暂停";

// The rows of a docking list reply (yh_zs_lb, yh_zs_gk_lb), in reply order, one cell per
// column. Records of fewer than 9 fields are left out; spaces stay where they are.
std::vector<std::vector<std::string>> DockingRows(std::string_view reply);

}  // namespace lz::docking
