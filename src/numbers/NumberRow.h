#pragma once

namespace lz {

// The eight columns of a row of 超级列表框_取码_列表框, all texts. The last two are hidden
// and carry the take time (DateTimeText, with the take moment itself beside it as a cell
// moment) and the project ID text the number was taken for.
struct NumberRow {
    enum Column {
        kSequence = 0,
        kNumber = 1,
        kRegion = 2,
        kCode = 3,
        kStatus = 4,
        kSms = 5,
        kTakeTime = 6,
        kProjectId = 7,
    };
};

// Status texts of the number list; the workflows test them by containment.
inline constexpr const char* kStatusNoSmsYet = "没有收到短信";
inline constexpr const char* kStatusReading = "读取中";
inline constexpr const char* kStatusSmsArrived = "短信已达到";
inline constexpr const char* kStatusStopped = "已停止获取原因";
inline constexpr const char* kStatusGivenUp = "已停止获取原因：600秒内未取到短信";

}  // namespace lz
