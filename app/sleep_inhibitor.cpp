// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sleep_inhibitor.h"

#include "session_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace {

// Takes a suspend inhibition over the session bus and gives it back. hold() numbers its ask and
// sends it to the portal; an error there passes the same ask on to the power manager. What comes
// back, a request handle or a cookie, is stored for release() to return. Since release() also
// moves the number on, a reply still under way finds its ask outdated and stores nothing.
const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PowerManager = QStringLiteral("org.freedesktop.PowerManagement");
const QString PowerManagerPath = QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");
const QString PowerManagerInterface = QStringLiteral("org.freedesktop.PowerManagement.Inhibit");
const QString Reason = QStringLiteral("A countdown is running");
// The portal's flag for suspend; not logout (1), user switch (2) or idle (8).
constexpr uint SuspendFlag = 4;

// The owner is both the watcher's parent and the connection's context, so done, which captures the
// owner, cannot run once the owner is destroyed.
template<typename Reply, typename Done>
void whenAnswered(QObject *owner, const QDBusMessage &call, Done done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [done](QDBusPendingCallWatcher *answer) {
                         answer->deleteLater();
                         done(QDBusPendingReply<Reply>(*answer));
                     });
}

} // namespace

SleepInhibitor::SleepInhibitor(QObject *parent)
    : QObject(parent)
{ }

SleepInhibitor::~SleepInhibitor()
{
    release();
}

void SleepInhibitor::hold()
{
    if (m_held)
        return;
    // Set even without a bus: further hold() calls then do nothing until release().
    m_held = true;
    // The later calls use QDBusConnection::sessionBus() directly and rely on this check, as no
    // handle or cookie exists unless an ask was sent.
    if (SessionBus::connection())
        askPortal(++m_asks);
}

void SleepInhibitor::askPortal(quint64 ask)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's handle follows from our name and a token of ours, so it can be closed
    // even before the portal's reply has come.
    const QString token = QStringLiteral("tockaloo%1").arg(ask);
    // The path takes the unique name without its colon and with underscores for dots: ":1.42" and
    // ask 3 give ".../request/1_42/tockaloo3".
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    m_request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    QDBusMessage call = QDBusMessage::createMethodCall(
        Portal, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    call << QString() << SuspendFlag
         << QVariantMap { { QStringLiteral("reason"), Reason },
                          { QStringLiteral("handle_token"), token } };
    whenAnswered<QDBusObjectPath>(this, call,
                                  [this, ask, predicted = m_request](const auto &reply) {
                                      if (reply.isError()) {
                                          // After a release the fallback must not start, or it
                                          // would inhibit sleep with no countdown running.
                                          if (current(ask)) {
                                              m_request.clear();
                                              askPowerManager(ask);
                                          }
                                          return;
                                      }
                                      // An older portal may not follow the token; the predicted
                                      // handle is closed already.
                                      const QString handle = reply.value().path();
                                      if (current(ask))
                                          m_request = handle;
                                      else if (handle != predicted)
                                          closeRequest(handle);
                                  });
}

// Unlike the portal's handle, the cookie cannot be predicted, so release() has nothing to return
// until the reply is in; a late one is given back here.
void SleepInhibitor::askPowerManager(quint64 ask)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        PowerManager, PowerManagerPath, PowerManagerInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("Tockaloo") << Reason;
    whenAnswered<uint>(this, call, [this, ask](const auto &reply) {
        if (reply.isError())
            return; // nothing to inhibit with: no message, no wait
        if (current(ask))
            m_cookie = reply.value();
        else
            uninhibit(reply.value());
    });
}

void SleepInhibitor::release()
{
    if (!m_held)
        return;
    m_held = false;
    // Makes pending replies outdated even if hold() follows at once: the first ask is 1, this
    // makes it 2, and the next hold() asks as 3, so the reply to 1 is still refused.
    ++m_asks;
    if (!m_request.isEmpty())
        closeRequest(std::exchange(m_request, QString()));
    // Emptied as it is read, so a cookie is returned once and cannot leak into the next hold.
    if (const std::optional<uint> cookie = std::exchange(m_cookie, std::nullopt))
        uninhibit(*cookie);
}

void SleepInhibitor::closeRequest(const QString &handle)
{
    // send() waits for no reply, so releasing never blocks the window.
    QDBusConnection::sessionBus().send(QDBusMessage::createMethodCall(
        Portal, handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close")));
}

void SleepInhibitor::uninhibit(uint cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        PowerManager, PowerManagerPath, PowerManagerInterface, QStringLiteral("UnInhibit"));
    // Must stay a uint: its C++ type sets the D-Bus type of the argument.
    call << cookie;
    QDBusConnection::sessionBus().send(call);
}
