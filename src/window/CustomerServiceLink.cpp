#include "window/CustomerServiceLink.h"

#include "ui/Text.h"

namespace lz {

QUrl CustomerServiceLink(const std::string& serviceQq) {
    const QByteArray uin = QUrl::toPercentEncoding(ui::Q(serviceQq));
    return QUrl::fromEncoded(
        QByteArrayLiteral("tencent://message/?uin=") + uin + QByteArrayLiteral("&Site=&Menu=yes"),
        QUrl::StrictMode);
}

}  // namespace lz
