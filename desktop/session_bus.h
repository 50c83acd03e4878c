// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>

#include <optional>

namespace SessionBus {

// The address start-up gives where no session bus runs: libdbus fails on it at once.
inline constexpr char NoBus[] = "disabled:";

// The session bus, if there is one. Where start-up has ruled it out, Qt is not even asked,
// so no D-Bus thread starts for nothing (and none is waited for where no thread can start).
std::optional<QDBusConnection> connection();

} // namespace SessionBus
