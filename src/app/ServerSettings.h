#pragma once

namespace lz {

// Fills ServerConfig at the program's start, before the login window starts up: the
// client's own version and program file name, and the deployment settings (built-in
// defaults, each overridable by its LANZETONG_* variable).
void ReadServerSettings();

}  // namespace lz
