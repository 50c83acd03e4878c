// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <QList>
#include <QMap>

class QDBusPendingCallWatcher;

// The program's desktop notifications (org.freedesktop.Notifications), for its whole life:
// the ones shown, and the ones whose id the server still owes, which may outlive the window
// that sent them. Each carries the "default" action, so a click on it leads back to the
// program; but GNOME Shell's, which brings the sender's window back itself from a click on
// a notification without one. Without a session bus nothing is sent and nothing waits.
class Notifications : public QObject
{
    Q_OBJECT

public:
    // The program's one instance, made on first use and gone with the application.
    static Notifications &instance();

    // Withdraws what is shown and shows this instead.
    void show(const QString &summary, const QString &body);
    // Closes every notification shown, and each whose id comes later as soon as it comes.
    void withdrawAll();
    // At exit: waits, at most timeout ms and only while a server owes an id, and closes what
    // comes.
    void settle(int timeout);

    // GNOME Shell is the server (GetServerInformation's name, learnt from a server that is
    // already running): it adds a banner of its own for a window that asks for attention.
    bool serverIsGnomeShell() const;

Q_SIGNALS:
    // The user clicked one of ours; the token, if the server gave one, is xdg-activation's.
    void activated(const QString &activationToken);
    // The server refused a notification, or none answers: nothing shows it.
    void failed();

private Q_SLOTS:
    void actionInvoked(uint id, const QString &action);
    void activationToken(uint id, const QString &token);
    void notificationClosed(uint id, uint reason);

private:
    explicit Notifications(QObject *parent);
    Q_DISABLE_COPY_MOVE(Notifications)

    void close(uint id);
    void learnServer();

    bool m_listening = false;
    QList<uint> m_shown;
    QList<QDBusPendingCallWatcher *> m_owed;
    // Counts withdrawals. A Notify whose reply comes after a withdrawal is closed as soon as
    // its id is known, whatever order and delay the server's replies come in.
    quint64 m_withdrawals = 0;
    QMap<uint, QString> m_tokens;
    QString m_server;
};
