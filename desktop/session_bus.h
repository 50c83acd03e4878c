// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>

#include <functional>
#include <optional>

class QObject;

namespace SessionBus {

// The address start-up gives where no session bus runs: libdbus fails on it at once.
inline constexpr char NoBus[] = "disabled:";

// The session bus, if there is one: Qt's own, or one that answered only after the window
// came. Where start-up has ruled it out, Qt is not even asked, so no D-Bus thread starts for
// nothing (and none is waited for where no thread can start).
std::optional<QDBusConnection> connection();

// A bus that answered after the window came: from now on it is the connection.
void attach(const QDBusConnection &bus);
// Calls back, in context's thread, once a late bus attaches.
void whenAttached(QObject *context, const std::function<void()> &callback);

} // namespace SessionBus
