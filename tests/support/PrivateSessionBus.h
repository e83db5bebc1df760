#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace lz::test {

// A session bus of the test's own: a dbus-daemon with a configuration that activates no
// service (whatever the machine has installed), listening in a temporary directory. Start()
// points DBUS_SESSION_BUS_ADDRESS at it; call it before the process first uses the session
// bus, which Qt connects once and keeps.
class PrivateSessionBus {
public:
    ~PrivateSessionBus() {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }

    void Start() {
        ASSERT_TRUE(directory_.isValid());
        const QString config = directory_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)" +
                   QFile::encodeName(directory_.path()) + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        file.close();

        daemon_.setProcessChannelMode(QProcess::SeparateChannels);
        daemon_.setStandardErrorFile(QProcess::nullDevice());  // it grumbles about fd limits
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon_.waitForStarted(10000)) << "dbus-daemon could not be started";
        while (!daemon_.canReadLine()) {
            ASSERT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon printed no address";
        }
        address_ = daemon_.readLine().trimmed();
        ASSERT_FALSE(address_.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_);
    }

    QString Address() const { return QString::fromUtf8(address_); }

private:
    QTemporaryDir directory_;
    QProcess daemon_;
    QByteArray address_;
};

}  // namespace lz::test
