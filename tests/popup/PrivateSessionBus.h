// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session bus of the test's own: a dbus-daemon that offers no services of the machine, so that
// what answers on it is what the test put there.

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace vqtest {

class PrivateSessionBus {
  public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    QString address() const { return address_; }
    // A new connection to the bus, a client of its own under `name`.
    QDBusConnection connect(const QString& name) const;

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    mutable QStringList connections_;
};

} // namespace vqtest
