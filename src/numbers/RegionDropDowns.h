#pragma once

class QComboBox;

namespace lz {

// Gives both region drop-downs "默认" (data 0) and then the region names, each with its
// position (1 to 33) as data, and selects "默认" in both.
void FillRegionDropDowns(QComboBox* takeRegions, QComboBox* sendRegions);

}  // namespace lz
