#pragma once

#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/PrivateSessionBus.h"

namespace lz::test {

// GNOME Keyring's Secret Service as a desktop session runs it: the login keyring unlocked
// with a password, its files under a home directory of the test's own. The test program
// keeps one private session bus (a process keeps its first session bus connection); each
// PrivateKeyring runs a daemon of its own on it.
class PrivateKeyring {
public:
    struct Item {
        std::string label;
        std::map<std::string, std::string> attributes;
        std::string secret;
    };

    explicit PrivateKeyring(QString home) : home_(std::move(home)) {}
    ~PrivateKeyring() { Stop(); }

    void Start() {
        StartSharedBus();
        ASSERT_TRUE(runtime_.isValid());
        QDir().mkpath(home_ + QStringLiteral("/.local/share"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        daemon_.setProcessEnvironment(environment);
        daemon_.setStandardOutputFile(QProcess::nullDevice());
        daemon_.setStandardErrorFile(QProcess::nullDevice());
        daemon_.start(QStringLiteral("gnome-keyring-daemon"),
                      {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
                       QStringLiteral("--unlock")});
        ASSERT_TRUE(daemon_.waitForStarted(10000)) << "gnome-keyring-daemon could not be started";
        // The unlock password, ended by the end of input; written out here, as no event loop may run.
        daemon_.write("keyring-test-password");
        daemon_.waitForBytesWritten(10000);
        daemon_.closeWriteChannel();
        for (int tries = 0; !ServiceOnTheBus(); ++tries) {
            ASSERT_LT(tries, 200) << "the keyring never came onto the bus";
            QThread::msleep(50);
        }
    }

    // The keyring leaves the bus, as when its daemon ends.
    void Stop() {
        if (daemon_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT);
        daemon_.terminate();
        daemon_.waitForFinished(10000);
    }

    // The keyring stays on the bus but answers nothing any more.
    void Hang() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGSTOP); }
    // Answers again, the requests that waited meanwhile first.
    void Resume() { ::kill(static_cast<pid_t>(daemon_.processId()), SIGCONT); }

    // The items of the application, as the service gives them to any client.
    static std::vector<Item> ItemsOf(const char* application) {
        GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
        g_hash_table_insert(attributes, const_cast<char*>("application"), const_cast<char*>(application));
        GError* error = nullptr;
        GList* found = secret_service_search_sync(
            nullptr, nullptr, attributes,
            static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK |
                                           SECRET_SEARCH_LOAD_SECRETS),
            nullptr, &error);
        g_hash_table_unref(attributes);
        EXPECT_EQ(error, nullptr) << error->message;
        if (error) g_error_free(error);
        std::vector<Item> items;
        for (GList* at = found; at; at = at->next) {
            auto* secretItem = static_cast<SecretItem*>(at->data);
            Item item;
            gchar* label = secret_item_get_label(secretItem);
            item.label = label;
            g_free(label);
            GHashTable* itemAttributes = secret_item_get_attributes(secretItem);
            GHashTableIter iter;
            gpointer key, value;
            g_hash_table_iter_init(&iter, itemAttributes);
            while (g_hash_table_iter_next(&iter, &key, &value)) {
                item.attributes[static_cast<const char*>(key)] = static_cast<const char*>(value);
            }
            g_hash_table_unref(itemAttributes);
            if (SecretValue* secret = secret_item_get_secret(secretItem)) {
                gsize length = 0;
                const gchar* bytes = secret_value_get(secret, &length);
                item.secret.assign(bytes, length);
                secret_value_unref(secret);
            }
            items.push_back(std::move(item));
        }
        g_list_free_full(found, g_object_unref);
        secret_service_disconnect();
        return items;
    }

private:
    static void StartSharedBus() {
        static const std::unique_ptr<PrivateSessionBus> bus = [] {
            auto started = std::make_unique<PrivateSessionBus>();
            started->Start();
            // Held for the whole program, and not to end it when the bus ends before it does.
            GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
            if (connection) g_dbus_connection_set_exit_on_close(connection, FALSE);
            return started;
        }();
        ASSERT_FALSE(bus->Address().isEmpty());
    }

    static bool ServiceOnTheBus() {
        QProcess ping;
        ping.setStandardOutputFile(QProcess::nullDevice());
        ping.setStandardErrorFile(QProcess::nullDevice());
        ping.start(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                 QStringLiteral("--dest=org.freedesktop.secrets"),
                                                 QStringLiteral("/org/freedesktop/secrets"),
                                                 QStringLiteral("org.freedesktop.DBus.Peer.Ping")});
        return ping.waitForFinished(10000) && ping.exitStatus() == QProcess::NormalExit &&
               ping.exitCode() == 0;
    }

    QString home_;
    QTemporaryDir runtime_;
    QProcess daemon_;
};

}  // namespace lz::test
