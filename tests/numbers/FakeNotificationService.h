#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace lz::test {

// A desktop notification service of the test's own, on a connection of its own to the given
// bus: it owns the freedesktop name while Register() holds, records every Notify and answers
// as the real ones do (a new id, or the id it was asked to replace). InvokeAction plays the
// user picking an action of a notification.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0;  // what the service answered
    };

    explicit FakeNotificationService(const QString& busAddress)
        : connection_(
              QDBusConnection::connectToBus(busAddress, QStringLiteral("fake-notification-service"))) {
        connection_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                   QDBusConnection::ExportAllSlots);
    }
    ~FakeNotificationService() override {
        connection_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-notification-service"));
    }

    bool Register() { return connection_.registerService(kName); }
    bool Unregister() { return connection_.unregisterService(kName); }

    void InvokeAction(uint id, const QString& action) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         kName, QStringLiteral("ActionInvoked"));
        signal << id << action;
        connection_.send(signal);
    }

    std::vector<Notification> received;
    QStringList capabilities{QStringLiteral("body"), QStringLiteral("body-markup")};

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expireTimeout) {
        const uint id = replacesId != 0 ? replacesId : ++lastId_;
        received.push_back({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, id});
        return id;
    }
    QStringList GetCapabilities() { return capabilities; }
    void CloseNotification(uint) {}

private:
    static inline const QString kName = QStringLiteral("org.freedesktop.Notifications");
    QDBusConnection connection_;
    uint lastId_ = 0;
};

}  // namespace lz::test
