// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// dbus-daemon's arguments for a private session bus that starts none of the machine's
// services (tests/private-bus.conf), in the foreground.
inline QStringList privateBusArguments()
{
    return { QStringLiteral("--config-file=" TOCKALOO_PRIVATE_BUS_CONFIG),
             QStringLiteral("--nofork") };
}
