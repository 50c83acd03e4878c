// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "support/x_server.h"

#include <xcb/xcb.h>
// xkb.h names a field "explicit", as Qt's own xcb code also works around; clang warns of
// a keyword redefined, which here is the point.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
// Kept to this one include: the Qt and standard headers below need the real keyword, so the #undef
// must come before them.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {
// What xcb hands over is the caller's to free.
struct FreeDeleter
{
    // xcb allocates replies, events and errors with malloc, so delete would be wrong here. A
    // unique_ptr does not call its deleter for null, the usual result of a failed request.
    void operator()(void *memory) const { std::free(memory); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct ConnectionDeleter
{
    // Also right for a connection that failed: xcb_connect returns an object even then, and it has
    // to be disconnected.
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
} // namespace

PrivateXServer::~PrivateXServer()
{
    stop();
}

bool PrivateXServer::start()
{
    // Made without close-on-exec, because Xvfb must inherit the writing end. The child closes the
    // reading end, and this process closes its writing end after the start, so that read() sees
    // the end of the pipe if Xvfb exits without a word.
    int pipe[2];
    if (::pipe(pipe) != 0)
        return false;
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // A session of its own, as for every server a test may stop (see startSessionBus).
    m_server.setChildProcessModifier([&pipe] {
        ::close(pipe[0]);
        ::setsid();
    });
    // With -displayfd and no display given, Xvfb looks for a free number itself, so test programs
    // running side by side do not collide.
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
    // Reads byte by byte up to the newline: "9", "9" and a newline give 99, hence the display
    // ":99". A program that could not be started ends the loop before the first read.
    while (m_server.waitForStarted() && ::read(pipe[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(pipe[0]);
    if (number.isEmpty()) {
        stop();
        return false;
    }
    m_display = QLatin1String(":") + QLatin1String(number);
    return true;
}

void PrivateXServer::stop()
{
    if (m_server.state() != QProcess::NotRunning) {
        // SIGKILL straight away, which also ends a server that a test has suspended.
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    m_display.clear();
}

HeadlessWeston::~HeadlessWeston()
{
    // Runs before the members are destroyed, so Weston has been stopped before its runtime folder
    // is removed.
    stop();
}

bool HeadlessWeston::start()
{
    // A runtime folder is expected to be open to its owner alone.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_socket = QStringLiteral("tockaloo-test-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for Weston alone; this process keeps its own runtime folder, and clients have to be
    // given runtime() and socket().
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    m_server.setProcessEnvironment(environment);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(m_runtime.filePath(QStringLiteral("weston.log")));
    m_server.setChildProcessModifier([] { ::setsid(); });
    m_server.start(QStringLiteral("weston"),
                   { QStringLiteral("--backend=headless-backend.so"),
                     QStringLiteral("--socket=") + m_socket, QStringLiteral("--idle-time=0") });
    // A started process is not yet a listening one, so the socket's appearance in the runtime
    // folder is the sign of readiness. The event loop runs during the wait. After a false result
    // Weston may still be running, until stop() or the destructor.
    return m_server.waitForStarted()
           && QTest::qWaitFor([this] { return QFileInfo::exists(m_runtime.filePath(m_socket)); },
                              10000);
}

void HeadlessWeston::stop()
{
    // The process id is 0 when nothing runs, and kill() with 0 would signal this process's own
    // group.
    if (m_server.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_server.processId()), SIGTERM);
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

bool viewableWindowTitled(const QString &display, const QByteArray &title)
{
    const std::unique_ptr<xcb_connection_t, ConnectionDeleter> owner(
        xcb_connect(display.toLocal8Bit().constData(), nullptr));
    xcb_connection_t *connection = owner.get();
    if (xcb_connection_has_error(connection))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Looks at direct children of the first screen's root, where top-level windows are as long as
    // no window manager puts them into frames. A failed query counts as no windows.
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    const int count = tree ? xcb_query_tree_children_length(tree.get()) : 0;
    // Points into the reply's memory, so tree has to live as long as the loop.
    const xcb_window_t *children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
    for (int i = 0; i < count; ++i) {
        const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        // A window can be destroyed between the query and this request; its reply is then null and
        // it is passed over.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // The length is in units of four bytes, so up to 1024 bytes of title are fetched and a
        // longer one cannot match. Any property type is accepted and the bytes are compared as
        // they are. A window without a name reads as an empty title.
        const Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256),
            nullptr));
        if (name
            && QByteArray(static_cast<const char *>(xcb_get_property_value(name.get())),
                          xcb_get_property_value_length(name.get()))
                   == title)
            return true;
    }
    return false;
}

XBellCounter::XBellCounter(const QString &display)
{
    // Started before connecting, so the times of bells and elapsed() share one zero that includes
    // the setup.
    m_clock.start();
    m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    // The server refuses other XKB requests from a client that has not made this one first.
    const Reply<xcb_xkb_use_extension_reply_t> used(xcb_xkb_use_extension_reply(
        m_connection,
        xcb_xkb_use_extension(m_connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        nullptr));
    if (!used || !used->supported)
        return;
    const auto bell = uint16_t(XCB_XKB_EVENT_TYPE_BELL_NOTIFY);
    // Bell events are selected whole, with no list of details. The checked request waits for the
    // server's answer, so once the constructor returns with isValid() true, a later bell is not
    // missed.
    const Reply<xcb_generic_error_t> error(xcb_request_check(
        m_connection, xcb_xkb_select_events_checked(m_connection, XCB_XKB_ID_USE_CORE_KBD, bell, 0,
                                                    bell, 0, 0, nullptr)));
    m_valid = !error;
    // The server assigns extension event numbers at run time, so the base has to be asked for.
    m_firstEvent = xcb_get_extension_data(m_connection, &xcb_xkb_id)->first_event;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                   QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { read(); });
}

XBellCounter::~XBellCounter()
{
    // Must go before the connection, which closes the descriptor the notifier watches; as a member
    // it would otherwise outlive this body.
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

QList<qint64> XBellCounter::bells()
{
    // Picks up bells that arrived while no event loop ran. They are stamped with the time of this
    // reading, not the time they rang.
    read();
    return m_bells;
}

void XBellCounter::read()
{
    if (!m_valid)
        return;
    // Empties the queue without blocking. xcb may already have moved several events from the
    // socket into its own queue, and the notifier would not fire again for those.
    while (const Reply<xcb_generic_event_t> event { xcb_poll_for_event(m_connection) }) {
        // Every XKB event carries its kind in the same place.
        const auto *xkb = reinterpret_cast<const xcb_xkb_bell_notify_event_t *>(event.get());
        // The top bit marks an event sent by another client: with a base of 85, one sent that way
        // arrives as 213, and the mask brings it back to 85. All XKB events share that one number,
        // so the kind has to be checked too.
        if ((event->response_type & 0x7f) == m_firstEvent && xkb->xkbType == XCB_XKB_BELL_NOTIFY)
            m_bells << m_clock.elapsed();
    }
}
