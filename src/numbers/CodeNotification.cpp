#include "numbers/CodeNotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QVariantMap>

#include "app/ApplicationIdentity.h"
#include "ui/Controls.h"
#include "ui/Text.h"
#include "ui/WindowThread.h"

namespace lz {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kCopyCodeAction = QStringLiteral("copy-code");
constexpr int kServerDefaultTimeout = -1;
// Notification daemons read the urgency hint as a byte: 0 low, 1 normal, 2 critical.
constexpr uchar kNormalUrgency = 1;

// What the client showed, so that the next code for a number replaces that number's
// notification and an action finds its code. Window thread only.
struct ShownNotifications {
    QHash<QString, uint> ofNumber;
    QHash<uint, std::string> codeOf;
};

ShownNotifications& Shown() {
    static ShownNotifications shown;
    return shown;
}

// The service announces a picked action to every client on the bus; ours carry their own ids.
class ActionListener : public QObject {
    Q_OBJECT

public:
    explicit ActionListener(QDBusConnection bus) {
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(OnActionInvoked(uint, QString)));
    }

public Q_SLOTS:
    void OnActionInvoked(uint id, const QString& action) {
        const auto code = Shown().codeOf.constFind(id);
        if (action == kCopyCodeAction && code != Shown().codeOf.constEnd()) ui::SetClipboardText(*code);
    }
};

void ListenForActions(const QDBusConnection& bus) {
    static ActionListener* listener = nullptr;
    if (!listener) listener = new ActionListener(bus);
}

// Notification bodies may carry markup, and an SMS is outside text: show it as written.
QString BodyText(const std::string& number, const std::string& sms) {
    return (ui::Q(number) + QLatin1Char('\n') + ui::ShownText(sms)).toHtmlEscaped();
}

struct CodeNotice {
    QString number;
    std::string code;
    QString summary;
    QString body;
};

void SendNotify(QDBusConnection bus, const CodeNotice& notice, bool withActions) {
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), DesktopId()},
                            {QStringLiteral("category"), QStringLiteral("im.received")},
                            {QStringLiteral("urgency"), QVariant::fromValue(kNormalUrgency)}};
    const QStringList actions =
        withActions ? QStringList{kCopyCodeAction, QStringLiteral("复制验证码")} : QStringList();
    notify << QString::fromUtf8(kProgramTitle) << Shown().ofNumber.value(notice.number, 0u) << DesktopId()
           << notice.summary << notice.body << actions << hints << kServerDefaultTimeout;

    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [number = notice.number, code = notice.code](QDBusPendingCallWatcher* call) {
                         // No service on the bus is an answer too: the desktop simply shows nothing.
                         const QDBusPendingReply<uint> reply = *call;
                         if (!reply.isError()) {
                             Shown().ofNumber.insert(number, reply.value());
                             Shown().codeOf.insert(reply.value(), code);
                         }
                         call->deleteLater();
                     });
}

// Runs on the window thread, which owns the bus connection's replies. Services differ in
// whether they offer actions, and one may replace another while the client runs: ask each time.
void SendNotification(const CodeNotice& notice) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    ListenForActions(bus);

    const QDBusMessage ask =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [bus, notice](QDBusPendingCallWatcher* call) {
                         const QDBusPendingReply<QStringList> capabilities = *call;
                         call->deleteLater();
                         if (capabilities.isError()) return;
                         SendNotify(bus, notice, capabilities.value().contains(QStringLiteral("actions")));
                     });
}

}  // namespace

void NotifyCodeArrived(const std::string& number, const std::string& code, const std::string& sms) {
    if (!QCoreApplication::instance()) return;
    CodeNotice notice{ui::Q(number), code, QStringLiteral("验证码 ") + ui::ShownText(code),
                      BodyText(number, sms)};
    ui::PostToWindowThread([notice = std::move(notice)] { SendNotification(notice); });
}

}  // namespace lz

#include "CodeNotification.moc"
