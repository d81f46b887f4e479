// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/popup/PrivateSessionBus.h"

#include <QFile>

#include <stdexcept>

namespace vqtest {

namespace {
// No service files, so nothing is started for a name; anyone may own and call anything.
constexpr const char* Config =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
} // namespace

PrivateSessionBus::PrivateSessionBus() {
    QFile config(dir_.filePath(QStringLiteral("bus.conf")));
    // The bus folder replaces %1 in the listen address, so the socket lies in the temporary folder
    // and goes with it.
    if (!dir_.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(Config).arg(dir_.path()).toUtf8()) < 0)
        throw std::runtime_error("cannot write the bus configuration");
    // Closing flushes Qt's write buffer; the daemon started next must find the whole file.
    config.close();
    // With --nofork the daemon stays this process's own child, so the destructor's kill reaches
    // it. Its address comes on standard output.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                   QStringLiteral("--config-file=") + config.fileName()});
    if (!daemon_.waitForStarted(5000))
        throw std::runtime_error("dbus-daemon does not start");
    // A read may bring only part of the line, so wait for its end; five silent seconds or the
    // daemon's exit end the loop.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    if (address_.isEmpty())
        throw std::runtime_error("dbus-daemon gives no address");
}

PrivateSessionBus::~PrivateSessionBus() {
    for (const QString& name : connections_)
        QDBusConnection::disconnectFromBus(name);
    daemon_.kill();
    daemon_.waitForFinished(5000);
}

QDBusConnection PrivateSessionBus::connect(const QString& name) const {
    // Qt keeps connections by name for the whole process and returns an existing one for a known
    // name. The address keeps "waiting" on this bus apart from "waiting" on another.
    const QString unique = name + QLatin1Char('@') + address_;
    // Noted before the connection is tried, so the destructor also drops the name of a failed one.
    connections_.append(unique);
    QDBusConnection connection = QDBusConnection::connectToBus(address_, unique);
    if (!connection.isConnected())
        throw std::runtime_error("cannot connect to the test's bus");
    return connection;
}

} // namespace vqtest
