// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;
class QTimer;
class QWidget;

// Keeps the machine from suspending while a countdown runs, which counts timer events and
// would end late by the time asleep. The screen may still blank and lock. Each way is asked
// in turn until one holds, under the program's own name:
// - GNOME's session manager (org.gnome.SessionManager.Inhibit, suspend only, with the app
//   id and the window);
// - the power manager (org.freedesktop.PowerManagement.Inhibit: Plasma, Xfce, MATE);
// - the desktop portal (org.freedesktop.portal.Inhibit), held only when its request's
//   Response says 0. Outside a sandbox it has no app id to give, and GNOME refuses that.
// Inside a sandbox the portal comes first. A way that refuses, or does not answer within
// Patience, counts as not there. Every call is asynchronous, and whatever is granted after
// the release is released at once, also after the window has gone (see settle()). A bus that
// answers only after a countdown started is asked when it attaches.
class SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int Patience = 3000; // ms, for a reply and for the portal's Response

    explicit SleepInhibitor(QWidget *window);
    ~SleepInhibitor() override;

    void hold();
    void release();

    // At exit, once the inhibitors have gone: waits, at most timeout ms and only while a reply
    // is owed, and releases what it grants.
    static void settle(int timeout);

private Q_SLOTS:
    // The portal's Request Response, for the request waited for.
    void portalResponse(uint response, const QVariantMap &results, const QDBusMessage &message);

private:
    Q_DISABLE_COPY_MOVE(SleepInhibitor)

    enum class Way { SessionManager, PowerManager, Portal };
    struct Held
    {
        Way way;
        uint cookie = 0; // the session manager's or the power manager's
        QString request; // the portal's handle
    };

    // Asks the way at that place of the order, or gives up past its end.
    void ask(quint64 ask, int place);
    void askPortal(quint64 ask, int place);
    void portalResponded(uint response);
    // Listens for a portal request's Response, or no longer.
    void listen(const QString &request, bool listening);
    // Stops waiting for the request's Response, and gives its handle.
    QString stopWaiting();
    void granted(quint64 ask, const Held &held);
    // Whether the answer to that ask still matters.
    bool current(quint64 ask) const { return m_holding && ask == m_asks; }
    void callThen(const QDBusMessage &call, quint64 ask, int place, Way way);
    // A call whose reply is owed, watched by this inhibitor while it lives.
    QDBusPendingCallWatcher *owe(const QDBusMessage &call, Way way, const QString &predicted);
    static void letGo(const Held &held);

    QWidget *m_window;
    bool m_holding = false;
    quint64 m_asks = 0;
    std::optional<Held> m_held;
    // The portal request waiting for its Response, and the place after it.
    QString m_pendingRequest;
    int m_nextPlace = 0;
    QTimer *m_portalPatience;
    struct Owed
    {
        QDBusPendingCallWatcher *watcher;
        Way way;
        QString predicted; // the portal's request handle, as foreseen
    };
    QList<Owed> m_owed;
};
