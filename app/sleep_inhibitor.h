// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <optional>

// Keeps the machine from suspending while a countdown runs, which counts timer events and
// would end late by the time asleep. The screen may still blank and lock. Asks the desktop
// portal (org.freedesktop.portal.Inhibit, suspend only), else the power manager
// (org.freedesktop.PowerManagement.Inhibit); with neither, nothing. Every call is
// asynchronous, and a reply that comes after the release is released at once.
class SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    explicit SleepInhibitor(QObject *parent = nullptr);
    ~SleepInhibitor() override;

    void hold();
    void release();

private:
    Q_DISABLE_COPY_MOVE(SleepInhibitor)

    void askPortal(quint64 ask);
    void askPowerManager(quint64 ask);
    // Whether the reply to that ask still matters.
    bool current(quint64 ask) const { return m_held && ask == m_asks; }
    static void closeRequest(const QString &handle);
    static void uninhibit(uint cookie);

    bool m_held = false;
    quint64 m_asks = 0;
    QString m_request; // the portal's handle
    std::optional<uint> m_cookie; // the power manager's
};
