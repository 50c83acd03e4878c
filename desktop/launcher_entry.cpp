// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/launcher_entry.h"

#include "base/config.h"
#include "desktop/session_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <cmath>

void LauncherEntry::showProgress(double fraction)
{
    // A dock draws the progress a few dozen pixels long: a whole percent more is the least it
    // shows, so a long countdown sends a signal (and wakes the dock) once every few ticks,
    // not at each.
    if (m_progressVisible && std::floor(fraction * 100) == std::floor(m_progress * 100))
        return;
    m_progress = fraction;
    m_progressVisible = true;
    update(
        { { QStringLiteral("progress"), fraction }, { QStringLiteral("progress-visible"), true } });
}

void LauncherEntry::hideProgress()
{
    if (!m_progressVisible)
        return;
    m_progressVisible = false;
    update({ { QStringLiteral("progress-visible"), false } });
}

void LauncherEntry::setUrgent(bool urgent)
{
    if (urgent == m_urgent)
        return;
    m_urgent = urgent;
    update({ { QStringLiteral("urgent"), urgent } });
}

void LauncherEntry::update(const QVariantMap &properties)
{
    const std::optional<QDBusConnection> bus = SessionBus::connection();
    if (!bus)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/tockaloo/Tockaloo/LauncherEntry"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    // The application URI tells the receiver whose icon the properties are for.
    signal << QStringLiteral("application://" TOCKALOO_APP_ID ".desktop") << properties;
    bus->send(signal);
}
