// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "desktop/attention.h"

#include "desktop/launcher_entry.h"
#include "desktop/notifications.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

Attention::Attention(QWidget *window, LauncherEntry &launcher)
    : QObject(window)
    , m_window(window)
    , m_launcher(launcher)
    , m_waylandAttention(window)
{
    window->installEventFilter(this);
    connect(&Notifications::instance(), &Notifications::activated, this, &Attention::comeBack);
    connect(&Notifications::instance(), &Notifications::failed, this, [this] {
        if (std::exchange(m_attentionOwed, false) && !m_window->isActiveWindow())
            askForAttention();
    });
}

Attention::~Attention()
{
    withdraw();
}

void Attention::countdownFinished(const QString &setTime)
{
    if (m_window->isActiveWindow())
        return;
    Notifications &notifications = Notifications::instance();
    m_attentionOwed = notifications.serverIsGnomeShell();
    if (!m_attentionOwed)
        askForAttention();
    m_launcher.setUrgent(true);
    //: %1 is the set time as said on its own: "2 seconds", or "1:30" in minutes mode. Where
    //: your language would have to change its case here, put it after a colon, as in
    //: "Countdown over: %1."
    const QString body = tr("The countdown of %1 has ended.").arg(setTime);
    notifications.show(tr("Time is up"), body);
}

void Attention::askForAttention()
{
    QApplication::alert(m_window);
    m_waylandAttention.request();
}

void Attention::withdraw()
{
    m_attentionOwed = false;
    Notifications::instance().withdrawAll();
}

void Attention::comeBack(const QString &activationToken)
{
    m_window->show();
    m_window->raise();
    // On Wayland only a token from the server lets the compositor give the window the focus.
    if (!m_waylandAttention.activate(activationToken)) {
        // Qt's Wayland platform activates with the token it finds there.
        if (!activationToken.isEmpty()
            && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
        m_window->activateWindow();
    }
}

bool Attention::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate) {
        m_launcher.setUrgent(false);
        withdraw();
    }
    // The filter only observes: the window still gets its activation event.
    return QObject::eventFilter(watched, event);
}
