#pragma once

#include <QUrl>
#include <string>

namespace lz {

// The QQ messenger's link that opens a chat with the customer-service account. The number
// comes from the server, so it is percent-encoded: whatever it holds stays the value of
// uin and can add no keys of its own.
QUrl CustomerServiceLink(const std::string& serviceQq);

}  // namespace lz
