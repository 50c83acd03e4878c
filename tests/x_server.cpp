// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "x_server.h"

#include <xcb/xcb.h>
// xkb.h names a field "explicit", as Qt's own xcb code also works around.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <QSocketNotifier>

#include <cstdlib>
#include <unistd.h>

// Gives tests an X server of their own and ways to look at it from outside the program under test.
// PrivateXServer runs Xvfb and learns its display name, which the other parts take to open their
// own xcb connections. viewableWindowTitled takes one look at the windows on show, while
// XBellCounter stays connected and notes when bells are heard.
PrivateXServer::~PrivateXServer()
{
    stop();
}

// Xvfb picks a free display and writes its number into the pipe, so 99 and a line end become
// ":99". The parent closes its own write end before reading; otherwise read() would wait forever
// if Xvfb ended without writing.
bool PrivateXServer::start()
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return false;
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before Xvfb is executed, so that the child keeps just the write end of
    // this pipe.
    m_server.setChildProcessModifier([&pipe] { ::close(pipe[0]); });
    m_server.start(QStringLiteral("Xvfb"),
                   { QStringLiteral("-displayfd"), QString::number(pipe[1]),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     // As a desktop's server: no reset each time the last client leaves.
                     QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("800x600x24") });
    ::close(pipe[1]);
    // Xvfb writes the display's number once it accepts connections; nothing if it fails.
    QByteArray number;
    char c = 0;
    while (m_server.waitForStarted() && ::read(pipe[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(pipe[0]);
    if (number.isEmpty()) {
        // Without a number the process may still be running, so it is ended before the failure is
        // reported.
        stop();
        return false;
    }
    m_display = QLatin1String(":") + QLatin1String(number);
    return true;
}

// May be called repeatedly or without a running server: then it just clears the display name.
void PrivateXServer::stop()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    m_display.clear();
}

// Looks at the direct children of the first screen's root, where a top-level window stands unless
// a window manager puts it in a frame. The title must match byte for byte; a failed connection
// gives false.
bool viewableWindowTitled(const QString &display, const QByteArray &title)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool found = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        const int count = tree ? xcb_query_tree_children_length(tree) : 0;
        const xcb_window_t *children = tree ? xcb_query_tree_children(tree) : nullptr;
        for (int i = 0; i < count && !found; ++i) {
            xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr);
            // The reply is null if the window went away after the tree was read; it then counts as
            // not viewable.
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!viewable)
                continue;
            // The length is in units of four bytes, so up to 1024 bytes of the title are fetched.
            xcb_get_property_reply_t *name =
                xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 0, children[i],
                                                        XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256),
                                       nullptr);
            found = name
                    && QByteArray(static_cast<const char *>(xcb_get_property_value(name)),
                                  xcb_get_property_value_length(name))
                           == title;
            std::free(name);
        }
        // Freed after the loop, because children points into this reply.
        std::free(tree);
    }
    xcb_disconnect(connection);
    return found;
}

XBellCounter::XBellCounter(const QString &display)
{
    m_clock.start();
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    // XKB has to be agreed on with the server before it accepts other requests of the extension.
    xcb_xkb_use_extension_reply_t *used = xcb_xkb_use_extension_reply(
        m_connection,
        xcb_xkb_use_extension(m_connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = used && used->supported;
    std::free(used);
    if (!supported)
        return;
    const auto bell = uint16_t(XCB_XKB_EVENT_TYPE_BELL_NOTIFY);
    xcb_generic_error_t *error = xcb_request_check(
        m_connection, xcb_xkb_select_events_checked(m_connection, XCB_XKB_ID_USE_CORE_KBD, bell, 0,
                                                    bell, 0, 0, nullptr));
    m_valid = !error;
    std::free(error);
    // The server assigns extension event codes at run time, so read() needs this base to recognise
    // them.
    m_firstEvent = xcb_get_extension_data(m_connection, &xcb_xkb_id)->first_event;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                   QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { read(); });
}

XBellCounter::~XBellCounter()
{
    // The notifier watches the connection's descriptor, so it goes before xcb_disconnect closes
    // that.
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

// Reads what is waiting first, so bells count even if the event loop has not run since they
// arrived.
QList<qint64> XBellCounter::bells()
{
    read();
    return m_bells;
}

void XBellCounter::read()
{
    if (!m_valid)
        return;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // Every XKB event carries its kind in the same place.
        const auto *xkb = reinterpret_cast<const xcb_xkb_bell_notify_event_t *>(event);
        // The mask drops the top bit, which marks events sent by another client. The time noted is
        // when the event is read, in milliseconds since construction.
        if ((event->response_type & 0x7f) == m_firstEvent && xkb->xkbType == XCB_XKB_BELL_NOTIFY)
            m_bells << m_clock.elapsed();
        std::free(event);
    }
}
