// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/session_bus.h"

namespace SessionBus {

std::optional<QDBusConnection> connection()
{
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS") == NoBus)
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    return bus;
}

} // namespace SessionBus
