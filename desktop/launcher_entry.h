// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QVariantMap>

// The countdown on the dock or taskbar icon, through com.canonical.Unity.LauncherEntry
// (Plasma's task manager, the Ubuntu dock, dash-to-dock): progress while counting, and an
// urgent mark for an end nobody saw. Signals only, so nothing ever waits for the bus.
class LauncherEntry
{
public:
    LauncherEntry() = default;

    // The fraction of the countdown already run, 0 to 1; sent when it reaches another whole
    // percent.
    void showProgress(double fraction);
    void hideProgress();
    void setUrgent(bool urgent);

private:
    Q_DISABLE_COPY_MOVE(LauncherEntry)

    void update(const QVariantMap &properties);

    double m_progress = -1;
    bool m_progressVisible = false;
    bool m_urgent = false;
};
