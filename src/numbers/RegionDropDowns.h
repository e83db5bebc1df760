#pragma once

class QComboBox;

namespace lz {

// Gives a region drop-down (the 取号 page's, and the 发短信 page's, which asks for it)
// "默认" (data 0) and then the region names, each with its position (1 to 33) as data, and
// selects "默认".
void FillRegionDropDown(QComboBox* regions);

}  // namespace lz
