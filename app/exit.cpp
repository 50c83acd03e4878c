// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/exit.h"

#include "app/bus_probe.h"
#include "desktop/session_bus.h"
#include "sound/bell.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <cstdio>
#include <unistd.h>

namespace Startup {

void flushSessionBus()
{
    const std::optional<QDBusConnection> bus = SessionBus::connection();
    if (!bus)
        return;
    // The bus answers in order: once this reply is back, everything before it has arrived.
    bus->call(QDBusMessage::createMethodCall(
                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                  QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
              QDBus::Block, 200);
}

int leave(int status)
{
    // abandon() first: a bus answering from now on is not followed.
    if (BusProbe::abandon() || Bell::workerLeftBehind()) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

} // namespace Startup
