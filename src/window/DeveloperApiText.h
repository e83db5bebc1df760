#pragma once

namespace lz {

// The design text of the developer help window. It documents the platform's token-based
// developer interface (not what this client speaks); "服务器IP" stands for the server host.
extern const char* const kDeveloperApiText;

}  // namespace lz
