// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "attention.h"

#include "launcher_entry.h"
#include "session_bus.h"
#include "tockaloo_config.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// Raises the end of a countdown through three cues, window alert, Wayland request and launcher
// urgency, then adds a desktop notification over D-Bus. Notify is asynchronous, so an id arrives
// later and is kept until withdraw() closes it. Activating the window clears the launcher's
// urgency and withdraws, as the event filter sees it.
const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage notificationsCall(const QString &method)
{
    return QDBusMessage::createMethodCall(NotificationsService, NotificationsPath,
                                          NotificationsService, method);
}

} // namespace

Attention::Attention(QWidget *window, LauncherEntry &launcher)
    : QObject(window)
    , m_window(window)
    , m_launcher(launcher)
    , m_waylandAttention(window)
{
    // The filter sees the window's events before the window does; eventFilter() relies on this to
    // notice activation.
    window->installEventFilter(this);
}

Attention::~Attention()
{
    withdraw();
}

void Attention::countdownFinished(const QString &setTime)
{
    if (m_window->isActiveWindow())
        return;
    QApplication::alert(m_window);
    m_waylandAttention.request();
    m_launcher.setUrgent(true);

    // Never an autolaunched bus: start-up has ruled that out where none runs.
    const std::optional<QDBusConnection> bus = SessionBus::connection();
    if (!bus)
        return;
    // Must come before the counter is read below, or this withdrawal would make the new
    // notification look outdated.
    withdraw();
    QDBusMessage notify = notificationsCall(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(TOCKALOO_APP_ID));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-tockaloo.countdown"));
    // The D-Bus signature depends on these exact types: uint 0 replaces no earlier notification,
    // int32 -1 leaves the expiry to the server.
    notify << QStringLiteral("Tockaloo") << uint(0) << QStringLiteral(TOCKALOO_APP_ID)
           << QStringLiteral("Time is up")
           << QStringLiteral("The countdown of %1 has ended.").arg(setTime) << QStringList()
           << hints << qint32(-1);
    const quint64 sentAfter = m_withdrawals;
    auto *watcher = new QDBusPendingCallWatcher(bus->asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, sentAfter](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<uint> reply = *call;
                if (reply.isError())
                    return;
                // With sentAfter 5, an activation before the reply raises the counter to 6, so the
                // late id is closed at once instead of stored.
                if (m_withdrawals != sentAfter)
                    closeNotification(reply.value());
                else
                    m_notifications << reply.value();
            });
}

void Attention::withdraw()
{
    ++m_withdrawals;
    // The exchange empties the list first, so a repeated withdraw() closes no id twice.
    for (const uint id : std::exchange(m_notifications, {}))
        closeNotification(id);
}

void Attention::closeNotification(uint id)
{
    QDBusMessage close = notificationsCall(QStringLiteral("CloseNotification"));
    close << id;
    // NoBlock sends without waiting for a reply, so a slow notification server cannot hold up the
    // window.
    QDBusConnection::sessionBus().call(close, QDBus::NoBlock);
}

bool Attention::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate) {
        m_launcher.setUrgent(false);
        withdraw();
    }
    return QObject::eventFilter(watched, event);
}
