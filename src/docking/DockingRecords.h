#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lz::docking {

// Columns of both docking lists (0 对接码, 1 项目名称, 2 价格, 3 类型, 4 状态, 5 供卡数量) that the
// code reads. On the public list the state column is hidden.
enum DockingColumn { kCodeColumn = 0, kNameColumn = 1, kStateColumn = 4 };

inline constexpr const char* kActiveState = "正常";
inline constexpr const char* kPausedState = "暂停";

// The rows of a docking list reply (yh_zs_lb, yh_zs_gk_lb), in reply order, one cell per
// column. Records of fewer than 9 fields are left out; spaces stay where they are.
std::vector<std::vector<std::string>> DockingRows(std::string_view reply);

}  // namespace lz::docking
