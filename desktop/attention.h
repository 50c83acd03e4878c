// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/wayland_attention.h"

#include <QObject>

class LauncherEntry;
class QWidget;

// The end of a countdown seen from outside the window: when the window is not the active
// one, it asks the window manager for attention, marks the launcher entry urgent and sends
// one desktop notification, which is withdrawn when the window becomes active or the next
// countdown starts. A click on the notification raises and activates the window. On GNOME
// Shell, which shows a banner of its own for a window granted attention, the notification
// is the one banner: the window asks for attention only if no notification can be shown.
// Without a session bus nothing is sent and nothing waits.
class Attention : public QObject
{
    Q_OBJECT

public:
    // The launcher entry shows an unattended end as urgent, until the window is activated.
    Attention(QWidget *window, LauncherEntry &launcher);
    ~Attention() override;

    // The countdown reached zero; setTime says what was set ("10 seconds", "12:34").
    void countdownFinished(const QString &setTime);
    void withdraw();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY_MOVE(Attention)

    // Back to the window from its notification, with the server's activation token.
    void comeBack(const QString &activationToken);
    void askForAttention();

    QWidget *m_window;
    LauncherEntry &m_launcher;
    WaylandAttention m_waylandAttention;
    // The attention left to GNOME Shell's banner for our notification, asked for after all
    // if the notification fails.
    bool m_attentionOwed = false;
};
