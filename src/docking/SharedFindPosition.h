#pragma once

namespace lz::docking {

// The row of the last keyword-find hit. Both docking pages hold the same one: a hit of
// 关键字查找 on either page sets it, and 查找下一个 and 查找上一个 of the public page go on
// from it (window thread).
struct SharedFindPosition {
    int row = 0;
};

}  // namespace lz::docking
