#pragma once

namespace lz {

// Shown whenever an update cannot be carried out; the user is sent to the website.
inline constexpr const char* kUpdateFailedMessage = "自动更新失败，请前往官网重新下载";

}  // namespace lz
