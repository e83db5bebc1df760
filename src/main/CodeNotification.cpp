#include "main/CodeNotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

#include "app/ApplicationIdentity.h"
#include "ui/Text.h"
#include "ui/WindowThread.h"

namespace lz {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int kServerDefaultTimeout = -1;

// The notification the service last showed for each number, so that the next code for that
// number replaces it. Window thread only.
QHash<QString, uint>& NotificationOfNumber() {
    static QHash<QString, uint> ids;
    return ids;
}

// Notification bodies may carry markup, and an SMS is outside text: show it as written.
QString BodyText(const std::string& number, const std::string& sms) {
    return (ui::Q(number) + QLatin1Char('\n') + ui::ShownText(sms)).toHtmlEscaped();
}

// Runs on the window thread, which owns the bus connection's replies.
void SendNotification(const QString& number, const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;

    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), DesktopId()}};
    notify << QString::fromUtf8(kProgramTitle) << NotificationOfNumber().value(number, 0u) << DesktopId()
           << summary << body << QStringList() << hints << kServerDefaultTimeout;

    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [number](QDBusPendingCallWatcher* call) {
                         // No service on the bus is an answer too: the desktop simply shows nothing.
                         const QDBusPendingReply<uint> reply = *call;
                         if (!reply.isError()) NotificationOfNumber().insert(number, reply.value());
                         call->deleteLater();
                     });
}

}  // namespace

void NotifyCodeArrived(const std::string& number, const std::string& code, const std::string& sms) {
    if (!QCoreApplication::instance()) return;
    QString summary = QStringLiteral("验证码 ") + ui::ShownText(code);
    ui::PostToWindowThread([number = ui::Q(number), summary = std::move(summary),
                            body = BodyText(number, sms)] { SendNotification(number, summary, body); });
}

}  // namespace lz
