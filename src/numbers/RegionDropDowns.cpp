#include "numbers/RegionDropDowns.h"

#include "service/TextOps.h"
#include "ui/Controls.h"

namespace lz {
namespace {

// The platform's region table. 辽宁 stands at positions 10 and 17: the data values are
// positions, so both entries stay.
constexpr const char* kRegionNames =
    "北京\r\n上海\r\n天津\r\n山东\r\n福建\r\n安徽\r\n宁夏\r\n湖北\r\n河北\r\n辽宁\r\n湖南\r\n四川\r\n山西\r\n"
    "陕西\r\n"
    "江苏\r\n内蒙\r\n辽宁\r\n吉林\r\n甘肃\r\n江西\r\n河南\r\n云南\r\n广西\r\n重庆\r\n西藏\r\n海南\r\n广东\r\n"
    "浙江\r\n"
    "贵州\r\n黑龙江\r\n新疆\r\n澳门\r\n香港";

}  // namespace

void FillRegionDropDown(QComboBox* regions) {
    ui::ComboAdd(regions, "默认", 0);
    int position = 0;
    for (const std::string& name : Split(kRegionNames, "\r\n")) ui::ComboAdd(regions, name, ++position);
    ui::ComboSelect(regions, 0);
}

}  // namespace lz
