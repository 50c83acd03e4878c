// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/sleep_inhibitor.h"

#include "base/config.h"
#include "desktop/session_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include <array>
#include <utility>

namespace {

// Keeps the system from suspending between hold() and release(), by asking the session manager,
// the power manager and the desktop portal in turn until one grants. All calls are asynchronous:
// each ask carries a number from m_asks and a place in the order, and a refusal moves on to the
// next place. A grant ends in m_held or is let go at once. Replies still owed when the inhibitor
// is destroyed move to a static list, which settle() can wait on before exit.
const QString SessionManager = QStringLiteral("org.gnome.SessionManager");
const QString SessionManagerPath = QStringLiteral("/org/gnome/SessionManager");
const QString PowerManager = QStringLiteral("org.freedesktop.PowerManagement");
const QString PowerManagerPath = QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");
const QString PowerManagerInterface = QStringLiteral("org.freedesktop.PowerManagement.Inhibit");
const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalRequest = QStringLiteral("org.freedesktop.portal.Request");
// Shown by the desktop, in the user's language.
QString reason()
{
    return SleepInhibitor::tr("A countdown is running");
}
// Suspend only, in both GNOME's and the portal's flags: not logout (1), user switch (2) or
// idle (8), so the screen still blanks and locks.
constexpr uint SuspendFlag = 4;

// Without a session bus this gives a connection name that was never opened, so it is not
// connected: calls on it fail and callers need no check of their own.
QDBusConnection bus()
{
    return SessionBus::connection().value_or(QDBusConnection(QStringLiteral("tockaloo-no-bus")));
}

// Replies owed to inhibitors that have gone, each to be released when it comes.
QList<QDBusPendingCallWatcher *> &owedAtExit()
{
    static QList<QDBusPendingCallWatcher *> owed;
    return owed;
}

// Flatpak and Snap: the session's own services are out of reach, the portal knows the app.
bool sandboxed()
{
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

} // namespace

SleepInhibitor::SleepInhibitor(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_portalPatience(new QTimer(this))
{
    m_portalPatience->setSingleShot(true);
    m_portalPatience->setInterval(Patience);
    connect(m_portalPatience, &QTimer::timeout, this, [this] { portalResponded(2); });
    // A bus that attaches late starts an ask only if a hold is wanted and nothing is held, pending
    // or owed, so two asks never run side by side from here.
    SessionBus::whenAttached(this, [this] {
        if (m_holding && !m_held && m_pendingRequest.isEmpty() && m_owed.isEmpty())
            ask(++m_asks, 0);
    });
}

SleepInhibitor::~SleepInhibitor()
{
    // release() comes first: it lets go what is held and closes a pending portal request, so only
    // unanswered calls are left for the loop.
    release();
    // What is still owed outlives the inhibitor: a grant that comes is released at once.
    for (const Owed &owed : std::as_const(m_owed)) {
        // The handlers bound to this object must not run any more, and without a parent the
        // watcher is not deleted along with the inhibitor. The new handler copies way and
        // predicted, because m_owed is about to go.
        owed.watcher->disconnect(this);
        owed.watcher->setParent(nullptr);
        owedAtExit() << owed.watcher;
        connect(owed.watcher, &QDBusPendingCallWatcher::finished, owed.watcher,
                [way = owed.way, predicted = owed.predicted](QDBusPendingCallWatcher *answer) {
                    owedAtExit().removeOne(answer);
                    answer->deleteLater();
                    if (answer->isError())
                        return;
                    if (way == Way::Portal) {
                        const QString handle =
                            QDBusPendingReply<QDBusObjectPath>(*answer).value().path();
                        if (handle != predicted) // the predicted one is closed already
                            letGo({ Way::Portal, 0, handle });
                    } else {
                        letGo({ way, QDBusPendingReply<uint>(*answer).value(), {} });
                    }
                });
    }
}

void SleepInhibitor::settle(int timeout)
{
    if (owedAtExit().isEmpty() || timeout <= 0)
        return;
    // Only D-Bus replies are waited for here: the window has gone.
    QEventLoop loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    // Queued, so the check runs after the handler that takes the answer off the list. The loop
    // then ends on the last reply, or on the timeout if that comes first.
    for (QDBusPendingCallWatcher *watcher : std::as_const(owedAtExit()))
        connect(
            watcher, &QDBusPendingCallWatcher::finished, &loop,
            [&loop] {
                if (owedAtExit().isEmpty())
                    loop.quit();
            },
            Qt::QueuedConnection);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QDBusPendingCallWatcher *SleepInhibitor::owe(const QDBusMessage &call, Way way,
                                             const QString &predicted)
{
    auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, Patience), this);
    m_owed.append({ watcher, way, predicted });
    // Connected before the caller's own handler, and slots run in connection order, so the entry
    // has left m_owed before that handler deletes the watcher.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        m_owed.removeIf([w](const Owed &owed) { return owed.watcher == w; });
    });
    return watcher;
}

void SleepInhibitor::hold()
{
    if (m_holding)
        return;
    // The wish is recorded even without a bus, and the callback from the constructor acts on it
    // when one attaches.
    m_holding = true;
    if (SessionBus::connection())
        ask(++m_asks, 0);
}

void SleepInhibitor::ask(quint64 ask, int place)
{
    static constexpr std::array outside { Way::SessionManager, Way::PowerManager, Way::Portal };
    static constexpr std::array inside { Way::Portal, Way::SessionManager, Way::PowerManager };
    // In a sandbox, place 0 is the portal, 1 the session manager and 2 the power manager; a
    // refusal at 2 leads to place 3, past the end, and the ask stops with nothing held.
    const auto &order = sandboxed() ? inside : outside;
    if (!current(ask) || place >= int(order.size()))
        return; // nothing to inhibit with: no message, no wait
    const Way way = order[std::size_t(place)];
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    switch (way) {
    case Way::SessionManager: {
        QDBusMessage call = QDBusMessage::createMethodCall(
            SessionManager, SessionManagerPath, SessionManager, QStringLiteral("Inhibit"));
        // Only X11 has a window id to pass here; on other platforms it is 0.
        call << QStringLiteral(TOCKALOO_APP_ID) << uint(x11 ? m_window->winId() : 0) << reason()
             << SuspendFlag;
        callThen(call, ask, place, way);
        break;
    }
    case Way::PowerManager: {
        QDBusMessage call = QDBusMessage::createMethodCall(
            PowerManager, PowerManagerPath, PowerManagerInterface, QStringLiteral("Inhibit"));
        call << QStringLiteral("Tockaloo") << reason();
        callThen(call, ask, place, way);
        break;
    }
    case Way::Portal:
        askPortal(ask, place);
        break;
    }
}

void SleepInhibitor::callThen(const QDBusMessage &call, quint64 ask, int place, Way way)
{
    QDBusPendingCallWatcher *watcher = owe(call, way, {});
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, ask, place, way](QDBusPendingCallWatcher *answer) {
                answer->deleteLater();
                const QDBusPendingReply<uint> reply = *answer;
                // A missing service, a refusal and a call that outlasts Patience all arrive as
                // errors. The parameter hides the method's name, hence this->.
                if (reply.isError())
                    this->ask(ask, place + 1);
                else
                    granted(ask, { way, reply.value(), {} });
            });
}

void SleepInhibitor::askPortal(quint64 ask, int place)
{
    // The request's handle follows from our name and a token of ours, so its Response is
    // listened for before the call, and the request can be closed before the reply comes.
    const QString token = QStringLiteral("tockaloo%1").arg(ask);
    // A bus name of ":1.42" becomes "1_42", so ask 3 expects its request at
    // /org/freedesktop/portal/desktop/request/1_42/tockaloo3.
    QString sender = bus().baseService().mid(1);
    sender.replace(u'.', u'_');
    m_pendingRequest =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    // The Response is a signal and carries no place, so the place to try next is kept here for
    // portalResponded().
    m_nextPlace = place + 1;
    listen(m_pendingRequest, true);
    m_portalPatience->start();

    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    QDBusMessage call = QDBusMessage::createMethodCall(
        Portal, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    // The portal takes the parent window as text with the id in hexadecimal, such as
    // "x11:3a00007", or empty for none.
    call << (x11 ? QStringLiteral("x11:%1").arg(m_window->winId(), 0, 16) : QString())
         << SuspendFlag
         << QVariantMap { { QStringLiteral("reason"), reason() },
                          { QStringLiteral("handle_token"), token } };
    QDBusPendingCallWatcher *watcher = owe(call, Way::Portal, m_pendingRequest);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, predicted = m_pendingRequest](QDBusPendingCallWatcher *answer) {
                answer->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *answer;
                // A Response may also come before this reply; m_pendingRequest is then already
                // empty and there is nothing left to do.
                if (predicted != m_pendingRequest)
                    return; // given up on, and closed
                if (reply.isError()) {
                    portalResponded(2);
                    return;
                }
                // A portal older than handle tokens chose a handle of its own.
                const QString handle = reply.value().path();
                if (handle != predicted) {
                    // The subscription and m_pendingRequest move together, since portalResponse()
                    // accepts only a signal whose path equals m_pendingRequest.
                    listen(predicted, false);
                    m_pendingRequest = handle;
                    listen(handle, true);
                }
            });
}

void SleepInhibitor::listen(const QString &request, bool listening)
{
    // Both branches must name the same service, path, interface, signal and slot, or disconnecting
    // would not find the subscription.
    QDBusConnection connection = bus();
    const auto slot = SLOT(portalResponse(uint, QVariantMap, QDBusMessage));
    if (listening)
        connection.connect(Portal, request, PortalRequest, QStringLiteral("Response"), this, slot);
    else
        connection.disconnect(Portal, request, PortalRequest, QStringLiteral("Response"), this,
                              slot);
}

QString SleepInhibitor::stopWaiting()
{
    m_portalPatience->stop();
    // Clearing the field marks the request as settled. The caller gets the path and must either
    // hold it or close it.
    const QString request = std::exchange(m_pendingRequest, QString());
    listen(request, false);
    return request;
}

void SleepInhibitor::portalResponse(uint response, const QVariantMap &, const QDBusMessage &message)
{
    if (message.path() == m_pendingRequest)
        portalResponded(response);
}

// 0 is held; 1 (cancelled), 2 (failed) or no Response in time mean the next way.
void SleepInhibitor::portalResponded(uint response)
{
    // The timer, the reply's error and the Response all lead here; the first one to come settles
    // the request and later ones find it empty.
    if (m_pendingRequest.isEmpty())
        return;
    const QString request = stopWaiting();
    if (response == 0) {
        // For the portal the open request is itself the inhibition, so its path is kept and the
        // cookie stays 0. m_asks is the right number, as release() empties the pending request
        // whenever it raises it.
        granted(m_asks, { Way::Portal, 0, request });
        return;
    }
    // Closed before moving on, so that a late success cannot inhibit alongside the next way.
    letGo({ Way::Portal, 0, request });
    ask(m_asks, m_nextPlace);
}

void SleepInhibitor::granted(quint64 ask, const Held &held)
{
    // At most one inhibition is held. A grant that comes too late, or beside another, is let go
    // here, because nothing else would remember its cookie.
    if (current(ask) && !m_held)
        m_held = held;
    else
        letGo(held);
}

void SleepInhibitor::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    // Raising the number outdates replies still on their way: hold() makes it 1, release() 2 and
    // the next hold() 3, so a late answer to ask 1 cannot pass for ask 3.
    ++m_asks;
    if (!m_pendingRequest.isEmpty())
        letGo({ Way::Portal, 0, stopWaiting() });
    if (const std::optional<Held> held = std::exchange(m_held, std::nullopt))
        letGo(*held);
}

void SleepInhibitor::letGo(const Held &held)
{
    QDBusMessage call;
    switch (held.way) {
    case Way::SessionManager:
        call = QDBusMessage::createMethodCall(SessionManager, SessionManagerPath, SessionManager,
                                              QStringLiteral("Uninhibit"));
        call << held.cookie;
        break;
    case Way::PowerManager:
        // This interface spells the method with a capital I, unlike the session manager's, and
        // D-Bus names are case-sensitive.
        call = QDBusMessage::createMethodCall(PowerManager, PowerManagerPath, PowerManagerInterface,
                                              QStringLiteral("UnInhibit"));
        call << held.cookie;
        break;
    case Way::Portal:
        call = QDBusMessage::createMethodCall(Portal, held.request, PortalRequest,
                                              QStringLiteral("Close"));
        break;
    }
    // Sent without waiting for a reply, so releasing never blocks.
    bus().send(call);
}
