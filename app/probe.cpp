// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "probe.h"

#include <QByteArrayList>

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Probe {

namespace {

struct FileDescriptor
{
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            close(fd);
    }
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

} // namespace

bool busAnswers(const QByteArray &address)
{
    // The first unix: entry with a path or an abstract name; anything else is not probed.
    sockaddr_un socketAddress {};
    socketAddress.sun_family = AF_UNIX;
    socklen_t length = 0;
    for (const QByteArray &entry : address.split(';')) {
        if (!entry.startsWith("unix:"))
            continue;
        for (const QByteArray &pair : entry.mid(5).split(',')) {
            const bool abstract = pair.startsWith("abstract=");
            if (!abstract && !pair.startsWith("path="))
                continue;
            const std::string name = unescape(pair.mid(pair.indexOf('=') + 1));
            if (name.empty() || name.size() + 1 >= sizeof socketAddress.sun_path)
                return true;
            std::memcpy(socketAddress.sun_path + (abstract ? 1 : 0), name.data(), name.size());
            length = socklen_t(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 1 : 0));
            break;
        }
        if (length)
            break;
    }
    if (!length)
        return true;

    FileDescriptor socket { ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) };
    if (socket.fd < 0)
        return true;
    // A refused or missing bus fails at once, and libdbus then does too.
    if (::connect(socket.fd, reinterpret_cast<sockaddr *>(&socketAddress), length) != 0)
        return errno != EINPROGRESS && errno != EAGAIN;
    const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL "
                              + QByteArray::number(uint(getuid())).toHex().toStdString() + "\r\n";
    if (::send(socket.fd, hello.data(), hello.size(), MSG_NOSIGNAL) != ssize_t(hello.size()))
        return true;
    pollfd wait { socket.fd, POLLIN, 0 };
    // Any answer, even a refusal, is an answer.
    return ::poll(&wait, 1, Limit) > 0;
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

Display probeDisplay()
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
        return Display::NotProbed;
    }
    std::unique_lock lock(probe->mutex);
    if (!probe->done.wait_for(lock, std::chrono::milliseconds(Limit),
                              [&probe] { return probe->finished; }))
        return Display::Silent; // the thread is left in xcb_connect: the program ends
    if (xcb_connection_has_error(probe->connection)) {
        xcb_disconnect(probe->connection);
        return Display::Unreachable;
    }
    heldConnection = probe->connection;
    return Display::Answered;
}

void releaseDisplay()
{
    if (heldConnection)
        xcb_disconnect(std::exchange(heldConnection, nullptr));
}

} // namespace Probe
