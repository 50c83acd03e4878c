// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// A private X server (Xvfb) on a display it picks itself, stopped by its process id.
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();

    bool start();
    void stop();
    // ":N", once started.
    QString display() const { return m_display; }
    qint64 processId() const { return m_server.processId(); }

private:
    Q_DISABLE_COPY_MOVE(PrivateXServer)

    QProcess m_server;
    QString m_display;
};

// A headless Weston on a socket of its own in a runtime folder of its own, stopped by its
// process id.
class HeadlessWeston
{
public:
    HeadlessWeston() = default;
    ~HeadlessWeston();

    bool start();
    void stop();
    // WAYLAND_DISPLAY and XDG_RUNTIME_DIR for its clients.
    QString socket() const { return m_socket; }
    QString runtime() const { return m_runtime.path(); }
    qint64 processId() const { return m_server.processId(); }

private:
    Q_DISABLE_COPY_MOVE(HeadlessWeston)

    QTemporaryDir m_runtime;
    QProcess m_server;
    QString m_socket;
};

// Whether a top-level window of that title is mapped and viewable on the display, as the X
// server sees it.
bool viewableWindowTitled(const QString &display, const QByteArray &title);

// Every bell rung on an X display, seen as another client sees it: XKB's bell notification,
// which QApplication::beep() (xcb_bell) causes.
class XBellCounter
{
public:
    explicit XBellCounter(const QString &display);
    ~XBellCounter();

    bool isValid() const { return m_valid; }
    // The bells seen so far, in milliseconds since the counter started. They are read as
    // they come, while the event loop runs.
    QList<qint64> bells();
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    Q_DISABLE_COPY_MOVE(XBellCounter)

    void read();

    xcb_connection_t *m_connection = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_valid = false;
    quint8 m_firstEvent = 0;
    QElapsedTimer m_clock;
    QList<qint64> m_bells;
};
