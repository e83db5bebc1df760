#pragma once

namespace lz::send {

// Texts of 编辑框_发短信_取码状态 that the result worker goes by.
inline constexpr const char* kResultSent = "成功";
inline constexpr const char* kResultFailed = "失败";
inline constexpr const char* kStoppedMarker = "已停止获取原因";
inline constexpr const char* kNoResultYet = "没有收到短信";
// Written by the worker when no result came within the limit.
inline constexpr const char* kTimedOutText = "已停止获取原因：300秒内未取到发送结果";

}  // namespace lz::send
