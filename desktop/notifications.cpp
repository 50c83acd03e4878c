// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/notifications.h"

#include "base/config.h"
#include "desktop/session_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace {

// Sends notifications over the session bus without blocking and tracks their ids until they are
// closed. show() withdraws the earlier ones and sends Notify; the id comes later, in the watcher's
// callback, and is either kept in m_shown or closed at once if a withdrawal came in between. The
// server's signals are then matched against m_shown, and a click ends in activated() with the
// token stored for that id. settle() runs a local event loop at exit until the owed replies are in
// or time is up.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, Path, Service, method);
}

} // namespace

Notifications &Notifications::instance()
{
    static Notifications *shared = nullptr;
    if (!shared) {
        shared = new Notifications(QCoreApplication::instance());
        // The application owns the object and deletes it; clearing the pointer keeps a later call
        // from using a dangling one.
        QObject::connect(shared, &QObject::destroyed, [] { shared = nullptr; });
    }
    return *shared;
}

Notifications::Notifications(QObject *parent)
    : QObject(parent)
{
    std::optional<QDBusConnection> bus = SessionBus::connection();
    if (!bus)
        return;
    // A server that starts or is replaced later (a notification daemon started by our first
    // notification, a restarted shell) is asked then.
    auto *owner =
        new QDBusServiceWatcher(Service, *bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                m_server.clear();
                if (!newOwner.isEmpty())
                    learnServer();
            });
    learnServer();
}

void Notifications::learnServer()
{
    std::optional<QDBusConnection> bus = SessionBus::connection();
    if (!bus)
        return;
    QDBusMessage ask = call(QStringLiteral("GetServerInformation"));
    // Asking starts no server: the first notification does that, where one is needed.
    ask.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(bus->asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *answer) {
                answer->deleteLater();
                const QDBusPendingReply<QString, QString, QString, QString> reply = *answer;
                if (!reply.isError())
                    m_server = reply.argumentAt<0>();
            });
}

bool Notifications::serverIsGnomeShell() const
{
    return m_server == QLatin1String("gnome-shell");
}

void Notifications::show(const QString &summary, const QString &body)
{
    // Never an autolaunched bus: start-up has ruled that out where none runs.
    std::optional<QDBusConnection> bus = SessionBus::connection();
    if (!bus)
        return;
    withdrawAll();
    if (!m_listening) {
        m_listening = true;
        bus->connect(Service, Path, Service, QStringLiteral("ActionInvoked"), this,
                     SLOT(actionInvoked(uint, QString)));
        bus->connect(Service, Path, Service, QStringLiteral("ActivationToken"), this,
                     SLOT(activationToken(uint, QString)));
        bus->connect(Service, Path, Service, QStringLiteral("NotificationClosed"), this,
                     SLOT(notificationClosed(uint, uint)));
    }
    QDBusMessage notify = call(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(TOCKALOO_APP_ID));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-tockaloo.countdown"));
    // The default action is the notification's body clicked; servers show no button for it.
    // GNOME Shell activates the sender's window itself when a notification without one is
    // clicked, on Wayland too, where its version 43 hands the program no activation token
    // and 48 one only when it knows the program by its desktop file.
    QStringList actions;
    if (!serverIsGnomeShell())
        actions << QStringLiteral("default") << tr("Show Tockaloo");
    notify << QStringLiteral("Tockaloo") << uint(0) << QStringLiteral(TOCKALOO_APP_ID) << summary
           << body << actions << hints << qint32(-1);
    const quint64 sentAfter = m_withdrawals;
    auto *watcher = new QDBusPendingCallWatcher(bus->asyncCall(notify), this);
    m_owed << watcher;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, sentAfter](QDBusPendingCallWatcher *answer) {
                answer->deleteLater();
                m_owed.removeOne(answer);
                const QDBusPendingReply<uint> reply = *answer;
                if (reply.isError()) {
                    Q_EMIT failed();
                    return;
                }
                if (m_withdrawals != sentAfter)
                    close(reply.value());
                else
                    m_shown << reply.value();
            });
}

void Notifications::withdrawAll()
{
    ++m_withdrawals;
    for (const uint id : std::exchange(m_shown, {}))
        close(id);
    m_tokens.clear();
}

void Notifications::settle(int timeout)
{
    // Raises the counter too, so the callbacks from show() close the ids that arrive during the
    // wait.
    withdrawAll();
    if (m_owed.isEmpty())
        return;
    // Only D-Bus replies are waited for here: the window has gone.
    QEventLoop loop;
    // With the loop as its context, the timeout cannot fire into a loop that has gone.
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    for (QDBusPendingCallWatcher *watcher : std::as_const(m_owed))
        connect(watcher, &QDBusPendingCallWatcher::finished, &loop, [this, &loop] {
            if (m_owed.isEmpty())
                loop.quit();
        });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Notifications::close(uint id)
{
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id;
    if (const std::optional<QDBusConnection> bus = SessionBus::connection())
        bus->send(message);
}

void Notifications::activationToken(uint id, const QString &token)
{
    // Kept until actionInvoked() takes it. Ids not in m_shown are ignored, so no token is stored
    // that nothing would remove.
    if (m_shown.contains(id))
        m_tokens.insert(id, token);
}

void Notifications::actionInvoked(uint id, const QString &action)
{
    if (!m_shown.contains(id) || action != QLatin1String("default"))
        return;
    // Gives an empty string where no token came, which comeBack() accepts.
    const QString token = m_tokens.take(id);
    // The server closes a notification whose action was invoked; it is shown no more.
    m_shown.removeOne(id);
    close(id);
    // Emitted last: activating the window can lead back to withdrawAll(), which must no longer
    // find this id.
    Q_EMIT activated(token);
}

void Notifications::notificationClosed(uint id, uint)
{
    m_shown.removeOne(id);
    m_tokens.remove(id);
}
