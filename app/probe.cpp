// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/probe.h"

#include "app/bus_probe.h"
#include "app/language.h"
#include "app/messages.h"
#include "desktop/session_bus.h"

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QtGlobal>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <poll.h>
#include <syslog.h>
#include <unistd.h>

namespace Probe {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Slice = 20; // ms
// A slice that took this much longer than meant was not a loaded machine's late wake-up: the
// process was stopped meanwhile.
constexpr int Stopped = 250; // ms

QList<QByteArray> qtPlatform;
WaylandStart startingOn;

} // namespace

bool Patience::wait(const std::function<bool(int ms)> &wait)
{
    while (m_left > 0) {
        const int slice = std::min(Slice, m_left);
        const auto started = Clock::now();
        if (wait(slice))
            return true;
        const auto took = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
        m_left -= took > slice + Stopped ? slice : std::max(took, 1);
    }
    return false;
}

bool waitPatiently(int limit, const std::function<bool(int ms)> &wait)
{
    Patience patience(limit);
    return patience.wait(wait);
}

namespace {

// Shared with the probing thread, which may outlive the wait.
struct DisplayProbe
{
    // Guards finished and connection, which the probing thread writes and probeDisplay reads.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    xcb_connection_t *connection = nullptr;
};

// The connection of an answered probe, kept open until releaseDisplay. An X server may reset when
// its last client leaves, which closing it straight after the probe could bring about.
xcb_connection_t *heldConnection = nullptr;

} // namespace

Answer probeDisplay(int limit)
{
    auto probe = std::make_shared<DisplayProbe>();
    try {
        std::thread([probe] {
            xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
            std::lock_guard lock(probe->mutex);
            probe->connection = connection;
            probe->finished = true;
            probe->done.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        return Answer::NotProbed;
    }
    std::unique_lock lock(probe->mutex);
    if (!waitPatiently(limit, [&](int ms) {
            return probe->done.wait_for(lock, std::chrono::milliseconds(ms),
                                        [&probe] { return probe->finished; });
        }))
        return Answer::Silent; // the thread is left in xcb_connect: the program ends
    if (xcb_connection_has_error(probe->connection)) {
        xcb_disconnect(probe->connection);
        return Answer::Unreachable;
    }
    heldConnection = probe->connection;
    return Answer::Answered;
}

// Clears the pointer as it disconnects, so a repeated call does nothing. PlatformGuard::started
// calls this and can itself run twice, once directly and once from the destructor.
void releaseDisplay()
{
    if (heldConnection)
        xcb_disconnect(std::exchange(heldConnection, nullptr));
}

namespace {
struct WaylandDisplayDeleter
{
    void operator()(wl_display *display) const { wl_display_disconnect(display); }
};
struct CallbackDeleter
{
    void operator()(wl_callback *callback) const { wl_callback_destroy(callback); }
};
} // namespace

Answer probeWayland()
{
    // A socket handed over by the compositor can be used only once: it is Qt's.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return Answer::NotProbed;
    // This only opens the socket. Whether the compositor is alive shows in its reply to the sync
    // request below.
    const std::unique_ptr<wl_display, WaylandDisplayDeleter> display(wl_display_connect(nullptr));
    if (!display)
        return Answer::Unreachable;
    bool done = false;
    static constexpr wl_callback_listener Listener { [](void *data, wl_callback *, uint32_t) {
        *static_cast<bool *>(data) = true;
    } };
    // Declared after display so that it is destroyed first: a callback must not outlive its
    // connection.
    const std::unique_ptr<wl_callback, CallbackDeleter> sync(wl_display_sync(display.get()));
    if (!sync)
        return Answer::Unreachable;
    wl_callback_add_listener(sync.get(), &Listener, &done);
    // EAGAIN means that the socket's buffer is full, not that the connection is lost, so the wait
    // still goes ahead.
    if (wl_display_flush(display.get()) < 0 && errno != EAGAIN)
        return Answer::Unreachable;
    const int fd = wl_display_get_fd(display.get());
    bool broken = false;
    const bool answered = waitPatiently(Limit, [&](int ms) {
        // prepare_read refuses while events are queued. They are dispatched first, as poll would
        // otherwise wait for bytes that have already been read.
        while (wl_display_prepare_read(display.get()) != 0)
            if (wl_display_dispatch_pending(display.get()) < 0) {
                broken = true;
                return true;
            }
        pollfd wait { fd, POLLIN, 0 };
        if (::poll(&wait, 1, ms) > 0) {
            if (wl_display_read_events(display.get()) < 0
                || wl_display_dispatch_pending(display.get()) < 0)
                broken = true;
        } else {
            // Each successful prepare_read must be matched by a read or a cancel, so a slice
            // without data cancels before the next one prepares again.
            wl_display_cancel_read(display.get());
        }
        return done || broken;
    });
    // A broken connection also ends the wait with true, so it has to be ruled out before answered
    // can be believed.
    if (broken)
        return Answer::Unreachable;
    return answered ? Answer::Answered : Answer::Silent;
}

namespace {

[[noreturn]] void failStartUp(const QString &line)
{
    Startup::printLine(line);
    std::fflush(stderr);
    _exit(1);
}

[[noreturn]] void silentDisplay(const QByteArray &names)
{
    failStartUp(
        Language::translate("Startup", "cannot connect to a display (%1): it does not answer")
            .arg(QString::fromLocal8Bit(names)));
}

[[noreturn]] void unreachableDisplay(const QByteArray &names)
{
    failStartUp(Language::translate("Startup",
                                    "cannot connect to a display (%1): start it in a graphical "
                                    "session, or under xvfb-run")
                    .arg(QString::fromLocal8Bit(names)));
}

// libwayland writes its complaints (a runtime folder that is not absolute, a name too long
// for a socket) to standard error; sent to the journal they stay out of the terminal.
void quietWaylandLog(const char *format, va_list arguments)
{
    vsyslog(LOG_USER | LOG_WARNING, format, arguments);
}

// The platforms Qt tries, in its order: QT_QPA_PLATFORM's, else Wayland first wherever a
// compositor is named or the session is Wayland's, then X.
QByteArrayList qtPlatforms(bool &chosen)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    chosen = !platform.isEmpty();
    QByteArrayList names;
    if (chosen) {
        for (const QByteArray &name : platform.split(';'))
            if (const QByteArray base = name.split(':').first().toLower(); !base.isEmpty())
                names << base;
        return names;
    }
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        names << "wayland";
    return names << "xcb";
}

} // namespace

// Qt connects to the display and libdbus to the bus with no time limit: one that accepts and
// never answers would hold start-up for ever.
void checkDisplayAndBus()
{
    wl_log_set_handler_client(&quietWaylandLog);
    // The bus first, so that it is probed while the display is.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const bool probingBus = bus != SessionBus::NoBus;
    if (probingBus)
        BusProbe::start();

    QElapsedTimer clock;
    clock.start();
    bool chosen = false;
    const QByteArrayList platforms = qtPlatforms(chosen);
    const bool hasX = !qEnvironmentVariableIsEmpty("DISPLAY");
    const qsizetype xcbAt = platforms.indexOf("xcb");
    bool x11 = !platforms.isEmpty() && platforms.first() == "xcb" && hasX;
    bool waylandSilent = false;
    if (!platforms.isEmpty() && platforms.first().startsWith("wayland")) {
        const bool xNext = xcbAt > 0 && hasX;
        const Answer answer = probeWayland();
        if (answer == Answer::Answered) {
            startingOn = { true, xNext };
        } else if (answer == Answer::Silent || answer == Answer::Unreachable) {
            if (!xNext) {
                if (answer == Answer::Silent)
                    silentDisplay(Startup::displayNames());
                unreachableDisplay(Startup::displayNames());
            }
            // A compositor gone (a stale variable) beside a working X display: X, quietly;
            // one that hangs is worth a line, once X has answered.
            waylandSilent = answer == Answer::Silent;
            x11 = true;
            qtPlatform = { "-platform", "xcb" };
        }
    }
    if (x11) {
        const int left = int(DisplayLimit - clock.elapsed());
        if (probeDisplay(std::min(Limit, left)) == Answer::Silent)
            silentDisplay(Startup::displayNames());
        if (waylandSilent)
            Startup::printLine(
                Language::translate("Startup", "warning: the Wayland compositor does not answer "
                                               "(%1): using the X display")
                    .arg(Startup::escaped(
                        QString::fromLocal8Bit("WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY")))));
    }

    // Qt connects to the bus as it starts: given the entry that answered, it opens no other;
    // given none, it gives up at once. A bus still quiet attaches later, beside the window.
    if (!probingBus)
        return;
    const std::optional<BusProbe::Verdict> verdict = BusProbe::verdict(BusGrace);
    qputenv("DBUS_SESSION_BUS_ADDRESS", verdict && verdict->answer == Answer::Answered
                                            ? verdict->address
                                            : QByteArray(SessionBus::NoBus));
}

QList<QByteArray> platformArguments()
{
    return qtPlatform;
}

WaylandStart waylandStart()
{
    return startingOn;
}

} // namespace Probe
