// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/session_bus.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace SessionBus {

namespace {

// Gives out the session bus and runs waiting callbacks once a late one attaches. Both statics live
// on the heap and are never deleted, so they stay usable while the program exits.
std::optional<QDBusConnection> &late()
{
    static auto *bus = new std::optional<QDBusConnection>;
    return *bus;
}

std::vector<std::pair<QPointer<QObject>, std::function<void()>>> &waiting()
{
    static auto *callbacks = new std::vector<std::pair<QPointer<QObject>, std::function<void()>>>;
    return *callbacks;
}

} // namespace

std::optional<QDBusConnection> connection()
{
    if (late())
        return late();
    if (qgetenv("DBUS_SESSION_BUS_ADDRESS") == NoBus)
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    return bus;
}

void attach(const QDBusConnection &bus)
{
    late() = bus;
    // The list is emptied before the callbacks run, so each runs once and may register again
    // without disturbing the loop. A callback whose context has been destroyed is skipped.
    for (auto &[context, callback] : std::exchange(waiting(), {}))
        if (context)
            callback();
}

void whenAttached(QObject *context, const std::function<void()> &callback)
{
    waiting().emplace_back(context, callback);
}

} // namespace SessionBus
