// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/probe.h"

#include "app/language.h"
#include "app/messages.h"
#include "desktop/session_bus.h"

#include <QByteArrayList>
#include <QtGlobal>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Probe {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Slice = 20; // ms

struct FileDescriptor
{
    int fd = -1;
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor)
        : fd(descriptor)
    { }
    ~FileDescriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    Q_DISABLE_COPY_MOVE(FileDescriptor)
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// D-Bus addresses escape bytes as %XX.
std::string unescape(const QByteArray &value)
{
    std::string result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0
            && hexDigit(value[i + 2]) >= 0) {
            result += char(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            i += 2;
        } else {
            result += value[i];
        }
    }
    return result;
}

// One entry's key=value pairs.
std::optional<std::string> value(const QByteArray &entry, const char *key)
{
    const QByteArray prefix = QByteArray(key) + '=';
    for (const QByteArray &pair : entry.mid(entry.indexOf(':') + 1).split(','))
        if (pair.startsWith(prefix))
            return unescape(pair.mid(prefix.size()));
    return std::nullopt;
}

bool pollPatiently(int fd, short events)
{
    return waitPatiently(Limit, [fd, events](int ms) {
        pollfd wait { fd, events, 0 };
        return ::poll(&wait, 1, ms) > 0;
    });
}

// The bus behind one connected socket: any answer to D-Bus's first authentication line,
// even a refusal, is an answer.
Answer authenticate(int fd)
{
    if (!pollPatiently(fd, POLLOUT))
        return Answer::Silent;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return Answer::Unreachable;
    const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL "
                              + QByteArray::number(uint(getuid())).toHex().toStdString() + "\r\n";
    if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != ssize_t(hello.size()))
        return Answer::Unreachable;
    return pollPatiently(fd, POLLIN) ? Answer::Answered : Answer::Silent;
}

Answer connectAndAuthenticate(const sockaddr *address, socklen_t length)
{
    const FileDescriptor socket(
        ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.fd < 0)
        return Answer::NotProbed;
    if (::connect(socket.fd, address, length) != 0 && errno != EINPROGRESS) {
        // A unix socket whose backlog is full: its server takes no connection.
        if (errno == EAGAIN)
            return Answer::Silent;
        return Answer::Unreachable;
    }
    return authenticate(socket.fd);
}

Answer probeUnix(const std::string &name, bool abstract)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (name.empty() || name.size() + 1 >= sizeof address.sun_path)
        return Answer::NotProbed;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.data(), name.size());
    const auto length =
        socklen_t(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 1 : 0));
    return connectAndAuthenticate(reinterpret_cast<const sockaddr *>(&address), length);
}

// Numeric hosts only: a name lookup could itself hang.
Answer probeTcp(const QByteArray &entry)
{
    std::string host = value(entry, "host").value_or("localhost");
    if (host == "localhost")
        host = "127.0.0.1";
    const std::optional<std::string> port = value(entry, "port");
    if (!port)
        return Answer::NotProbed;
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    const std::optional<std::string> family = value(entry, "family");
    hints.ai_family = family == "ipv6" ? AF_INET6 : family == "ipv4" ? AF_INET : AF_UNSPEC;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.c_str(), port->c_str(), &hints, &found) != 0 || !found)
        return Answer::NotProbed;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, &freeaddrinfo);
    return connectAndAuthenticate(found->ai_addr, found->ai_addrlen);
}

Answer probeEntry(const QByteArray &entry)
{
    if (entry.startsWith("unix:")) {
        if (const auto path = value(entry, "path"))
            return probeUnix(*path, false);
        if (const auto name = value(entry, "abstract"))
            return probeUnix(*name, true);
        if (value(entry, "runtime") == "yes") {
            const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
            return runtime.isEmpty() ? Answer::Unreachable
                                     : probeUnix(runtime.toStdString() + "/bus", false);
        }
        return Answer::NotProbed;
    }
    if (entry.startsWith("tcp:") || entry.startsWith("nonce-tcp:"))
        return probeTcp(entry);
    return Answer::NotProbed;
}

} // namespace

bool waitPatiently(int limit, const std::function<bool(int ms)> &wait)
{
    for (int left = limit; left > 0;) {
        const int slice = std::min(Slice, left);
        const auto started = Clock::now();
        if (wait(slice))
            return true;
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
        left -= std::clamp(int(took), 1, slice);
    }
    return false;
}

Answer probeBus(const QByteArray &address)
{
    if (address.isEmpty()) {
        // Where libdbus looks when no address is given.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return Answer::Unreachable;
        return probeUnix(runtime.toStdString() + "/bus", false);
    }
    // libdbus takes the first entry that accepts a connection.
    bool probed = false;
    for (const QByteArray &entry : address.split(';')) {
        if (entry.isEmpty())
            continue;
        const Answer answer = probeEntry(entry);
        if (answer == Answer::Unreachable) {
            probed = true;
            continue;
        }
        return answer;
    }
    return probed ? Answer::Unreachable : Answer::NotProbed;
}

namespace {

// Shared with the probing thread, which may outlive the wait.
struct DisplayProbe
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    xcb_connection_t *connection = nullptr;
};

xcb_connection_t *heldConnection = nullptr;

} // namespace

Answer probeDisplay()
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
    if (!waitPatiently(Limit, [&](int ms) {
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
    const std::unique_ptr<wl_display, WaylandDisplayDeleter> display(wl_display_connect(nullptr));
    if (!display)
        return Answer::Unreachable;
    bool done = false;
    static constexpr wl_callback_listener Listener { [](void *data, wl_callback *, uint32_t) {
        *static_cast<bool *>(data) = true;
    } };
    const std::unique_ptr<wl_callback, CallbackDeleter> sync(wl_display_sync(display.get()));
    if (!sync)
        return Answer::Unreachable;
    wl_callback_add_listener(sync.get(), &Listener, &done);
    if (wl_display_flush(display.get()) < 0 && errno != EAGAIN)
        return Answer::Unreachable;
    const int fd = wl_display_get_fd(display.get());
    bool broken = false;
    const bool answered = waitPatiently(Limit, [&](int ms) {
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
            wl_display_cancel_read(display.get());
        }
        return done || broken;
    });
    if (broken)
        return Answer::Unreachable;
    return answered ? Answer::Answered : Answer::Silent;
}

namespace {
[[noreturn]] void silentDisplay(const QByteArray &names)
{
    Startup::printLine(
        Language::translate("Startup", "cannot connect to a display (%1): it does not answer")
            .arg(QString::fromLocal8Bit(names)));
    std::fflush(stderr);
    _exit(1);
}

} // namespace

// Qt connects to the display and libdbus to the bus with no time limit: one that accepts and
// never answers would hold start-up for ever.
void checkDisplayAndBus()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool hasX = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Qt takes Wayland where a compositor is named, unless told otherwise.
    if (platform.startsWith("wayland")
        || (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        const QByteArray wayland = "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
        const Answer answer = probeWayland();
        if (answer == Answer::Silent || answer == Answer::Unreachable) {
            if (!platform.isEmpty() || !hasX) {
                if (answer == Answer::Silent)
                    silentDisplay(wayland);
                // Qt's own start-up fails on it, and says so in one line of ours.
            } else {
                // A compositor gone (a stale variable) beside a working X display: X, quietly;
                // one that hangs is worth a line.
                if (answer == Answer::Silent)
                    Startup::printLine(
                        Language::translate("Startup",
                                            "warning: the Wayland compositor does not answer "
                                            "(%1): using the X display")
                            .arg(QString::fromLocal8Bit(wayland)));
                qputenv("QT_QPA_PLATFORM", "xcb");
            }
        }
    }
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = hasX
                     && (chosen.startsWith("xcb")
                         || (chosen.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")));
    if (x11 && probeDisplay() == Answer::Silent)
        silentDisplay(Startup::displayNames());

    // Where libdbus would connect: the address given, each entry of a list in turn, else the
    // user's bus in the runtime folder. With none to be found it would try to autolaunch
    // one, and Qt's start-up would wait seconds for it: an address that fails at once rules
    // that out.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == SessionBus::NoBus)
        return;
    const Answer answer = probeBus(bus);
    if (answer == Answer::Silent) {
        Startup::printLine(
            Language::translate("Startup", "warning: the session bus does not answer "
                                           "(DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, "
                                           "notifications or sleep inhibitor")
                .arg(Startup::escaped(QString::fromLocal8Bit(
                    bus.isEmpty() ? "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus" : bus))));
        qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus::NoBus);
    } else if (answer == Answer::Unreachable) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus::NoBus);
    }
}

} // namespace Probe
