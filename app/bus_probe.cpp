// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/bus_probe.h"

#include "app/bus_address.h"
#include "app/language.h"
#include "app/messages.h"
#include "desktop/session_bus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QtGlobal>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace BusProbe {

using BusAddress::Target;
using Probe::Answer;

namespace {

struct FileDescriptor
{
    int fd = -1;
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

// How one entry ended: it decides the bus (answered, silent or closed: libdbus keeps to an
// entry once it has connected), or libdbus goes on to the next.
enum class Outcome { Answered, Silent, Closed, NextEntry };

bool pollPatiently(Probe::Patience &patience, int fd, short events)
{
    return patience.wait([fd, events](int ms) {
        pollfd wait { fd, events, 0 };
        return ::poll(&wait, 1, ms) > 0;
    });
}

// Any answer to D-Bus's first authentication line, even a refusal, is an answer; a socket
// closed instead is a bus libdbus fails on at once.
Outcome authenticate(Probe::Patience &patience, int fd, const QByteArray &nonce)
{
    const QByteArray hello =
        nonce + '\0' + "AUTH EXTERNAL " + QByteArray::number(uint(geteuid())).toHex() + "\r\n";
    if (::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) != hello.size())
        return Outcome::Closed;
    if (!pollPatiently(patience, fd, POLLIN))
        return Outcome::Silent;
    char answer[64];
    return ::recv(fd, answer, sizeof answer, MSG_DONTWAIT) > 0 ? Outcome::Answered
                                                               : Outcome::Closed;
}

Outcome probeUnix(Probe::Patience &patience, const Target &target)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const bool abstract = target.kind == Target::Kind::UnixAbstract;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), target.name.constData(),
                size_t(target.name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(target.name.size())
                                  + (abstract ? 1 : 0));
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.fd < 0)
        return Outcome::NextEntry;
    // A full backlog: libdbus's blocking connect waits until the server takes connections.
    bool connected = false;
    bool refused = false;
    if (!patience.wait([&](int ms) {
            if (::connect(socket.fd, reinterpret_cast<const sockaddr *>(&address), length) == 0)
                return connected = true;
            if (errno != EAGAIN)
                return refused = true;
            ::poll(nullptr, 0, ms);
            return false;
        }))
        return Outcome::Silent;
    if (refused)
        return Outcome::NextEntry;
    return authenticate(patience, socket.fd, {});
}

// getaddrinfo as libdbus calls it, on a thread of its own: a name lookup can take long.
struct Lookup
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int status = EAI_FAIL;
    addrinfo *found = nullptr;
    ~Lookup()
    {
        if (found)
            freeaddrinfo(found);
    }
};

std::shared_ptr<Lookup> lookUp(Probe::Patience &patience, const Target &target)
{
    auto lookup = std::make_shared<Lookup>();
    auto run = [lookup, host = target.name.toStdString(), port = target.port.toStdString(),
                family = target.family] {
        addrinfo hints {};
        hints.ai_family = family;
        hints.ai_protocol = IPPROTO_TCP;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_ADDRCONFIG;
        addrinfo *found = nullptr;
        const int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
        std::lock_guard lock(lookup->mutex);
        lookup->status = status;
        lookup->found = found;
        lookup->finished = true;
        lookup->done.notify_all();
    };
    try {
        std::thread(run).detach();
    } catch (const std::system_error &) {
        run();
    }
    std::unique_lock lock(lookup->mutex);
    if (!patience.wait([&](int ms) {
            return lookup->done.wait_for(lock, std::chrono::milliseconds(ms),
                                         [&lookup] { return lookup->finished; });
        }))
        return nullptr; // the thread is left in getaddrinfo, and frees what it finds
    return lookup;
}

// The numeric address that connected, so that libdbus's own lookup gives exactly it.
QByteArray numericEntry(const Target &target, const addrinfo &address)
{
    char host[INET6_ADDRSTRLEN] = {};
    char port[8] = {};
    getnameinfo(address.ai_addr, address.ai_addrlen, host, sizeof host, port, sizeof port,
                NI_NUMERICHOST | NI_NUMERICSERV);
    QByteArray entry = (target.nonceFile ? "nonce-tcp:host=" : "tcp:host=")
                       + BusAddress::escaped(host) + ",port=" + port
                       + ",family=" + (address.ai_family == AF_INET6 ? "ipv6" : "ipv4");
    if (target.nonceFile)
        entry += ",noncefile=" + BusAddress::escaped(*target.nonceFile);
    return entry;
}

Outcome probeTcp(Probe::Patience &patience, const Target &target, QByteArray &entry)
{
    const std::shared_ptr<Lookup> lookup = lookUp(patience, target);
    if (!lookup)
        return Outcome::Silent;
    if (lookup->status != 0)
        return Outcome::NextEntry;
    for (const addrinfo *address = lookup->found; address; address = address->ai_next) {
        const FileDescriptor socket(
            ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket.fd < 0)
            return Outcome::NextEntry;
        if (::connect(socket.fd, address->ai_addr, address->ai_addrlen) != 0
            && errno != EINPROGRESS)
            continue;
        // libdbus's connect blocks until the host answers or refuses.
        if (!pollPatiently(patience, socket.fd, POLLOUT))
            return Outcome::Silent;
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            continue;
        // nonce-tcp: the first bytes are the nonce file's 16; one that cannot be read ends
        // the entry.
        QByteArray nonce;
        if (target.nonceFile) {
            const FileDescriptor file(
                ::open(target.nonceFile->constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
            nonce.resize(16, '\0');
            if (file.fd < 0 || ::read(file.fd, nonce.data(), 16) <= 0)
                return Outcome::NextEntry;
        }
        entry = numericEntry(target, *address);
        return authenticate(patience, socket.fd, nonce);
    }
    return Outcome::NextEntry;
}

// Where libdbus looks when no address is given: the user's bus, a socket of this user's in
// the runtime folder. Then it would autolaunch one, which is not followed.
QByteArray userBus(const QByteArray &runtimeDir)
{
    if (runtimeDir.isEmpty())
        return {};
    const QByteArray path = runtimeDir + "/bus";
    struct stat status;
    if (lstat(path.constData(), &status) != 0 || status.st_uid != getuid()
        || !S_ISSOCK(status.st_mode))
        return {};
    return "unix:path=" + BusAddress::escaped(path);
}

} // namespace

Verdict probe(const QByteArray &given, const QByteArray &runtimeDir, int limit)
{
    const QByteArray address = given.isEmpty() ? userBus(runtimeDir) : given;
    const std::optional<QList<BusAddress::Entry>> entries = BusAddress::read(address);
    if (!entries)
        return {}; // libdbus fails on it at once
    Probe::Patience patience(limit);
    for (const BusAddress::Entry &entry : *entries) {
        const Target target = BusAddress::target(entry);
        QByteArray vetted;
        Outcome outcome = Outcome::NextEntry;
        switch (target.kind) {
        case Target::Kind::Skipped:
        case Target::Kind::Declined:
            continue;
        case Target::Kind::UnixPath:
        case Target::Kind::UnixAbstract:
            vetted = (target.kind == Target::Kind::UnixPath ? "unix:path=" : "unix:abstract=")
                     + BusAddress::escaped(target.name);
            outcome = probeUnix(patience, target);
            break;
        case Target::Kind::Tcp:
            outcome = probeTcp(patience, target, vetted);
            break;
        }
        if (target.guid)
            vetted += ",guid=" + BusAddress::escaped(*target.guid);
        switch (outcome) {
        case Outcome::Answered:
            return { Answer::Answered, vetted };
        case Outcome::Silent:
            return { Answer::Silent, {} };
        case Outcome::Closed:
            return {};
        case Outcome::NextEntry:
            break;
        }
    }
    return {};
}

namespace {

// Shared by the probing thread and the window's, which may each outlive the other's interest.
struct Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Verdict> verdict;
    bool taken = false; // the window's start-up had the verdict in time
    bool following = false; // Qt has ruled the bus out for itself; a late verdict attaches
    bool abandoned = false; // the program is leaving
    bool connecting = false; // inside Qt's connection to the bus
    QByteArray shown; // the address as the warning names it
};

std::shared_ptr<Shared> &shared()
{
    static auto *probe = new std::shared_ptr<Shared>;
    return *probe;
}

void silentBus(const QByteArray &shown)
{
    Startup::printLine(Language::translate("Startup",
                                           "warning: the session bus does not answer "
                                           "(DBUS_SESSION_BUS_ADDRESS=%1): no accessibility, "
                                           "notifications or sleep inhibitor")
                           .arg(Startup::escaped(QString::fromLocal8Bit(shown))));
}

// A verdict that came after the window's start-up, on the probing thread.
void lateVerdict(const std::shared_ptr<Shared> &state, std::unique_lock<std::mutex> &lock)
{
    state->changed.wait(lock,
                        [&state] { return state->taken || state->following || state->abandoned; });
    if (state->taken || state->abandoned)
        return;
    const Verdict verdict = *state->verdict;
    if (verdict.answer == Answer::Silent) {
        const auto warn = [shown = state->shown] { silentBus(shown); };
        QMetaObject::invokeMethod(qApp, warn, Qt::QueuedConnection);
        return;
    }
    if (verdict.answer != Answer::Answered)
        return;
    state->connecting = true;
    lock.unlock();
    const QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(verdict.address),
                                                              QStringLiteral("tockaloo-session"));
    lock.lock();
    state->connecting = false;
    const auto attach = [bus] { SessionBus::attach(bus); };
    if (!state->abandoned && bus.isConnected())
        QMetaObject::invokeMethod(qApp, attach, Qt::QueuedConnection);
}

} // namespace

void start()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    auto state = std::make_shared<Shared>();
    state->shown = address.isEmpty() ? userBus(runtimeDir) : address;
    shared() = state;
    // Set now, so that setting it at the end of start-up grows no environment beside a
    // lookup that reads it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    auto run = [state, address, runtimeDir] {
        const Verdict found = probe(address, runtimeDir, Probe::Limit);
        std::unique_lock lock(state->mutex);
        state->verdict = found;
        state->changed.notify_all();
        lateVerdict(state, lock);
    };
    try {
        std::thread(run).detach();
    } catch (const std::system_error &) {
        // No thread to be had: probed here, and Qt's own threads will fail next and say so.
        std::unique_lock lock(state->mutex);
        state->verdict = probe(address, runtimeDir, Probe::Limit);
    }
}

std::optional<Verdict> verdict(int ms)
{
    const std::shared_ptr<Shared> state = shared();
    if (!state)
        return Verdict {};
    std::unique_lock lock(state->mutex);
    if (!state->changed.wait_for(lock, std::chrono::milliseconds(ms),
                                 [&state] { return state->verdict.has_value(); }))
        return std::nullopt;
    state->taken = true;
    state->changed.notify_all();
    if (state->verdict->answer == Answer::Silent)
        silentBus(state->shown);
    return state->verdict;
}

void followLate()
{
    const std::shared_ptr<Shared> state = shared();
    if (!state)
        return;
    {
        std::lock_guard lock(state->mutex);
        if (state->taken)
            return;
    }
    // Qt's own bus, ruled out, is settled before the late one connects: both are made on
    // Qt's one D-Bus thread, and the window must not wait there behind a slow bus.
    QDBusConnection::sessionBus();
    std::lock_guard lock(state->mutex);
    state->following = true;
    state->changed.notify_all();
}

bool abandon()
{
    const std::shared_ptr<Shared> state = shared();
    if (!state)
        return false;
    std::lock_guard lock(state->mutex);
    state->abandoned = true;
    state->changed.notify_all();
    return state->connecting;
}

} // namespace BusProbe
