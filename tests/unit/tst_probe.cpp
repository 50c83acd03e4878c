// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The start-up probes: a D-Bus address read as libdbus reads it, every entry walked as
// libdbus walks it against sockets of this test's own (silent, refusing, slow, closing,
// answering), and the probes' patience, which does not count time the process was stopped.
#include "app/bus_address.h"
#include "app/bus_probe.h"
#include "app/probe.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A bus of this test's own: it listens, and answers each connection as told.
class Server
{
public:
    enum class Mode {
        Answering, // the first authentication line, after delay ms
        Silent, // takes connections and says nothing
        Closing, // takes each connection and closes it
        Nonce, // answers only a connection that starts with the nonce
    };

    // A unix socket at that path (or abstract name, where it starts with '@'), or a tcp port
    // on 127.0.0.1 where the path is empty.
    Server(Mode mode, const QByteArray &path, int delay = 0, const QByteArray &nonce = {})
        : m_mode(mode)
        , m_delay(delay)
        , m_nonce(nonce)
    {
        // The port is left at zero, so the kernel picks a free one at bind, and getsockname reads
        // it back for port().
        if (path.isEmpty()) {
            m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // getsockname writes to the length as well as reading it, so it needs a variable.
            socklen_t length = sizeof address;
            ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length);
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length);
            m_port = ntohs(address.sin_port);
        } else {
            m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            // An abstract name starts with a zero byte, which the zeroed struct already holds, so
            // the '@' is dropped and the rest copied from the second byte on. The length given to
            // bind still counts that first byte: "@ab" gives three bytes, a zero and "ab". It has
            // to be exact, because in an abstract name each byte within the length is part of the
            // name.
            const bool abstract = path.startsWith('@');
            memcpy(address.sun_path + (abstract ? 1 : 0), path.constData() + (abstract ? 1 : 0),
                   size_t(path.size() - (abstract ? 1 : 0)));
            ::bind(m_fd, reinterpret_cast<sockaddr *>(&address),
                   socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size())));
        }
        ::listen(m_fd, 8);
        // A silent server needs no thread: the kernel completes connections into the listen queue
        // by itself, so a client connects and then hears nothing.
        if (mode != Mode::Silent)
            m_thread = std::thread([this] { serve(); });
    }
    // The order matters: the flag tells the thread to end, the join waits until it no longer uses
    // the socket, and only then is the descriptor closed. Closed earlier, its number could be
    // given to another file while the thread still accepts on it. A silent server has no thread to
    // join.
    ~Server()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
    }
    // The thread holds a pointer to this object, so the object must stay where it was built.
    Q_DISABLE_COPY_MOVE(Server)

    int port() const { return m_port; }

private:
    // Runs on m_thread until m_stop is set. The mode decides what a client gets: Closing skips
    // straight to the close, Nonce checks the first bytes and then goes on as Answering does.
    void serve()
    {
        TestSupport::acceptUntil(m_fd, m_stop, [this](int client) {
            if (m_mode == Mode::Nonce) {
                // MSG_WAITALL holds the call until all 16 bytes are there, the client closes or an
                // error comes. A short read counts as a wrong nonce, and the client is closed
                // without an answer.
                QByteArray got(16, '\0');
                if (::recv(client, got.data(), 16, MSG_WAITALL) != 16 || got != m_nonce) {
                    ::close(client);
                    // Leaves only the lambda, for this client; the server goes on accepting.
                    return;
                }
            }
            if (m_mode != Mode::Closing) {
                // A bus reads the first line before it answers; one that answered and closed
                // first would fail the client's send at random.
                readLine(client);
                QThread::msleep(ulong(m_delay));
                // Turning down an authentication method is still an answer: it shows that a bus is
                // reading, which is what the probe wants to know.
                const char answer[] = "REJECTED EXTERNAL\r\n";
                // The client may have given up by now. MSG_NOSIGNAL turns that into an error
                // result, which is ignored, where a SIGPIPE would end the whole test program. The
                // size less one leaves out the string's closing zero.
                [[maybe_unused]] const ssize_t sent =
                    ::send(client, answer, sizeof answer - 1, MSG_NOSIGNAL);
            }
            ::close(client);
        });
    }

    // Takes one byte at a time, so nothing after the line end is consumed. The 5000 ms hold for
    // each byte, not for the whole line; a timeout, a closed connection or an error ends the loop
    // too, and the caller then answers all the same.
    static void readLine(int client)
    {
        pollfd wait { client, POLLIN, 0 };
        QByteArray line;
        char byte = 0;
        while (!line.endsWith("\r\n") && ::poll(&wait, 1, 5000) > 0
               && ::recv(client, &byte, 1, 0) == 1)
            line += byte;
    }

    Mode m_mode;
    int m_delay;
    QByteArray m_nonce;
    int m_fd = -1;
    // Stays 0 for a unix socket.
    int m_port = 0;
    // Written by the destructor's thread and read by the serving one, hence atomic.
    std::atomic<bool> m_stop = false;
    // Started at the end of the constructor, once the socket listens and the other members are
    // set.
    std::thread m_thread;
};

// Entries as "method key=value key=value", one a line, or "refused".
QByteArray described(const std::optional<QList<BusAddress::Entry>> &entries)
{
    // Kept apart from an empty list, which would give an empty text.
    if (!entries)
        return "refused";
    QByteArrayList lines;
    for (const BusAddress::Entry &entry : *entries) {
        QByteArray line = entry.method;
        // Pairs keep their order and their repeats, so "unix:path=/a,path=/b" reads "unix path=/a
        // path=/b".
        for (const auto &[key, value] : entry.pairs)
            line += ' ' + key + '=' + value;
        lines << line;
    }
    return lines.join('\n');
}

} // namespace

// The first two pairs of slots check the address alone, from text to entries and from an entry to
// its target; probeBus() then runs whole addresses against live servers. The last two slots need
// no server: they drive the waiting loop with a function of their own. The servers are started
// once, in initTestCase(), and shared by all rows, so a row must not change them.
class TestProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readAddress_data();
    void readAddress();
    void target_data();
    void target();
    void probeBus_data();
    void probeBus();
    void patienceRunsOutOnSilence();
    void aStopDoesNotUseUpThePatience();

private:
    // Declared before the servers, so it is destroyed after them, and the folder with their
    // sockets goes last.
    QTemporaryDir m_folder;
    std::unique_ptr<Server> m_answering, m_slow, m_silent, m_closing, m_abstract, m_userBus,
        m_tcpAnswering, m_tcpSilent, m_tcpNonce;
    // Without the '@' that Server wants, since an address writes abstract=name.
    QByteArray m_abstractName;
};

void TestProbe::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Server and the addresses work on bytes, so file names are turned into the local encoding
    // here, as probeBus() does for the folder.
    const auto path = [this](const char *name) { return m_folder.filePath(name).toLocal8Bit(); };
    m_answering = std::make_unique<Server>(Server::Mode::Answering, path("answering"));
    // 300 ms is long enough to make the probe wait and far below the 3000 ms that its row allows.
    m_slow = std::make_unique<Server>(Server::Mode::Answering, path("slow"), 300);
    m_silent = std::make_unique<Server>(Server::Mode::Silent, path("silent"));
    m_closing = std::make_unique<Server>(Server::Mode::Closing, path("closing"));
    // Abstract names lie outside the temporary folder and are shared with other processes; the
    // process id keeps two runs at the same time apart.
    m_abstractName = "tockaloo-test-" + QByteArray::number(getpid());
    m_abstract = std::make_unique<Server>(Server::Mode::Answering, '@' + m_abstractName);
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("runtime")));
    // The runtime folder is what probeBus() passes to the probe, which looks for "bus" in it when
    // there is no address.
    m_userBus = std::make_unique<Server>(Server::Mode::Answering, path("runtime/bus"));
    m_tcpAnswering = std::make_unique<Server>(Server::Mode::Answering, QByteArray());
    m_tcpSilent = std::make_unique<Server>(Server::Mode::Silent, QByteArray());
    QFile nonce(m_folder.filePath(QStringLiteral("nonce")));
    QVERIFY(nonce.open(QIODevice::WriteOnly));
    nonce.write("0123456789abcdef");
    // Closing writes out the buffered bytes, so the probe finds the whole nonce in the file.
    nonce.close();
    // The same 16 bytes as in the file; the length must match what serve() reads.
    m_tcpNonce = std::make_unique<Server>(Server::Mode::Nonce, QByteArray(), 0, "0123456789abcdef");
}

void TestProbe::readAddress_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("entries");
    QTest::newRow("one entry") << QByteArray("unix:path=/run/user/1000/bus")
                               << QByteArray("unix path=/run/user/1000/bus");
    // A semicolon at the end adds no entry, while an empty entry at the start or in the middle is
    // among the refused ones below.
    QTest::newRow("a list, a trailing semicolon")
        << QByteArray("unix:abstract=a,guid=1;tcp:host=h,port=2;")
        << QByteArray("unix abstract=a guid=1\ntcp host=h port=2");
    // %20 is a space, %2C a comma and %3d an equals sign. Decoding comes after the splitting, so
    // the decoded comma and equals sign stay part of the value.
    QTest::newRow("escapes, upper and lower case")
        << QByteArray("unix:path=/a%20b%2Cc%3d") << QByteArray("unix path=/a b,c=");
    QTest::newRow("bytes that need no escape")
        << QByteArray("x:k=az-AZ_09/\\*.") << QByteArray("x k=az-AZ_09/\\*.");
    QTest::newRow("no pairs, an unknown kind") << QByteArray("systemd:") << QByteArray("systemd");
    QTest::newRow("a trailing comma") << QByteArray("unix:path=/a,") << QByteArray("unix path=/a");
    // Reading keeps both pairs.
    QTest::newRow("the first of a key twice")
        << QByteArray("unix:path=/a,path=/b") << QByteArray("unix path=/a path=/b");
    // libdbus refuses the whole address for any of these.
    for (const char *refused :
         { "", "unix", "unix:path=/a;;unix:path=/b", ";unix:path=/a", "unix:path", "unix:=x",
           "unix:path=", "unix:path=/a b", "tcp:host=::1,port=1", "unix:path=%2", "unix:path=%zz",
           "unix:path=/a=b", "unix:path=/a,,path=/b" })
        QTest::addRow("refused: '%s'", refused) << QByteArray(refused) << QByteArray("refused");
}

void TestProbe::readAddress()
{
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, entries);
    QCOMPARE(described(BusAddress::read(address)), entries);
}

void TestProbe::target_data()
{
    using Kind = BusAddress::Target::Kind;
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("path") << QByteArray("unix:path=/a,guid=1") << int(Kind::UnixPath)
                          << QByteArray("/a");
    QTest::newRow("abstract") << QByteArray("unix:abstract=x") << int(Kind::UnixAbstract)
                              << QByteArray("x");
    QTest::newRow("path and runtime: the path")
        << QByteArray("unix:runtime=yes,path=/a") << int(Kind::UnixPath) << QByteArray("/a");
    // The longest path that is taken. An abstract name may have one byte less, 98, because its
    // leading zero byte uses up one; the last two rows go one byte over each limit.
    const QByteArray longest(99, 'a');
    QTest::newRow("a path of 99 bytes") << "unix:path=" + longest << int(Kind::UnixPath) << longest;
    QTest::newRow("an abstract name of 98 bytes")
        << "unix:abstract=" + longest.first(98) << int(Kind::UnixAbstract) << longest.first(98);
    // For tcp the name is the host.
    QTest::newRow("tcp, localhost by default")
        << QByteArray("tcp:port=1") << int(Kind::Tcp) << QByteArray("localhost");
    QTest::newRow("nonce-tcp") << QByteArray("nonce-tcp:host=h,port=1,noncefile=/n")
                               << int(Kind::Tcp) << QByteArray("h");
    QTest::newRow("tcp, family ipv6")
        << QByteArray("tcp:host=h,port=1,family=ipv6") << int(Kind::Tcp) << QByteArray("h");
    // Declined is a kind of its own, apart from Skipped: libdbus would start a program for these
    // two. Without its path, unixexec is merely skipped, as a row below shows.
    QTest::newRow("autolaunch") << QByteArray("autolaunch:") << int(Kind::Declined) << QByteArray();
    QTest::newRow("unixexec") << QByteArray("unixexec:path=/bin/ssh") << int(Kind::Declined)
                              << QByteArray();
    // Skipped: libdbus goes on to the next entry.
    for (const char *skipped :
         { "unix:tmpdir=/tmp", "unix:dir=/tmp", "unix:runtime=yes", "unix:path=/a,abstract=b",
           "unix:path=/a,tmpdir=/tmp", "unix:", "tcp:host=h", "tcp:host=h,port=1,family=ipx",
           "tcp:host=h,port=1,noncefile=/n", "nonce-tcp:host=h,port=1",
           "systemd:", "launchd:env=DBUS_LAUNCHD_SESSION_BUS_SOCKET", "unixexec:argv1=x",
           "disabled:", "kernel:path=/a" })
        QTest::addRow("skipped: %s", skipped)
            << QByteArray(skipped) << int(Kind::Skipped) << QByteArray();
    QTest::newRow("skipped: a path of 100 bytes")
        << "unix:path=" + longest + 'a' << int(Kind::Skipped) << QByteArray();
    QTest::newRow("skipped: an abstract name of 99 bytes")
        << "unix:abstract=" + longest << int(Kind::Skipped) << QByteArray();
}

void TestProbe::target()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    const std::optional<QList<BusAddress::Entry>> entries = BusAddress::read(entry);
    // Checked before first() is called, which needs a list that is not empty; a failed QVERIFY
    // leaves the function.
    QVERIFY(entries && entries->size() == 1);
    const BusAddress::Target target = BusAddress::target(entries->first());
    QCOMPARE(int(target.kind), kind);
    // Only targets that can be connected to have a name worth comparing; the other rows leave it
    // empty.
    if (kind != int(BusAddress::Target::Kind::Skipped)
        && kind != int(BusAddress::Target::Kind::Declined))
        QCOMPARE(target.name, name);
}

namespace {
bool localhostResolves()
{
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo("localhost", nullptr, &hints, &found) != 0)
        return false;
    // The list belongs to the caller and exists only after a success, so the failing path has
    // nothing to free.
    freeaddrinfo(found);
    return true;
}
} // namespace

void TestProbe::probeBus_data()
{
    QTest::addColumn<QByteArray>("address"); // with @NAME@ for this test's servers
    // In milliseconds. The rows that expect silence wait the limit out, so they use 300; the
    // others end as soon as something happens, and 3000 leaves room for a slow machine.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("answer");
    // The address the probe hands back: the single entry that answered, written anew, or empty
    // when none did.
    QTest::addColumn<QByteArray>("vetted");

    const int answered = int(Probe::Answer::Answered);
    const int silent = int(Probe::Answer::Silent);
    const int unreachable = int(Probe::Answer::Unreachable);
    const QByteArray answering = "unix:path=@DIR@/answering";
    QTest::newRow("answering") << answering << 3000 << answered << answering;
    QTest::newRow("slow, within the limit") << QByteArray("unix:path=@DIR@/slow") << 3000
                                            << answered << QByteArray("unix:path=@DIR@/slow");
    QTest::newRow("silent") << QByteArray("unix:path=@DIR@/silent") << 300 << silent
                            << QByteArray();
    QTest::newRow("refused") << QByteArray("unix:path=@DIR@/none") << 3000 << unreachable
                             << QByteArray();
    // A connection closed without a word counts as unreachable, not as silent, and does not use up
    // the limit.
    QTest::newRow("closed at once")
        << QByteArray("unix:path=@DIR@/closing") << 3000 << unreachable << QByteArray();
    QTest::newRow("abstract") << QByteArray("unix:abstract=@ABSTRACT@") << 3000 << answered
                              << QByteArray("unix:abstract=@ABSTRACT@");
    QTest::newRow("the guid kept")
        << answering + ",guid=0123abcd" << 3000 << answered << answering + ",guid=0123abcd";
    // %61 is the letter a. The address is put together again from the decoded values, so a
    // character that needs no escape comes back plain.
    QTest::newRow("an escaped path, escaped again")
        << QByteArray("unix:path=@DIR@/%61nswering") << 3000 << answered << answering;
    // The first entry that accepts a connection decides, as in libdbus.
    QTest::newRow("refused, then answering")
        << "unix:path=@DIR@/none;" + answering << 3000 << answered << answering;
    QTest::newRow("closing, then answering: closed")
        << "unix:path=@DIR@/closing;" + answering << 3000 << unreachable << QByteArray();
    QTest::newRow("silent, then answering: silent")
        << "unix:path=@DIR@/silent;" + answering << 300 << silent << QByteArray();
    // None of these gets as far as deciding the answer: some are passed over by kind or for lack
    // of a usable key, one host name cannot be resolved, one port refuses, and one nonce file does
    // not exist. Each time the entry behind it has to answer.
    for (const char *skipped :
         { "systemd:", "unix:tmpdir=/tmp", "unix:runtime=yes",
           "autolaunch:", "unixexec:path=/bin/true", "launchd:env=X", "bogus:key=value",
           "tcp:host=no-such-host.invalid,port=1", "tcp:host=127.0.0.1,port=@REFUSED@",
           "nonce-tcp:host=127.0.0.1,port=@NONCE@,noncefile=@DIR@/none" })
        QTest::addRow("%s, then answering", skipped)
            << QByteArray(skipped) + ';' + answering << 3000 << answered << answering;
    // The slash and 99 letters make 100 bytes, one more than target() takes.
    QTest::newRow("a path too long, then answering")
        << "unix:path=/" + QByteArray(99, 'a') + ';' + answering << 3000 << answered << answering;
    QTest::newRow("a list of none")
        << QByteArray("systemd:;autolaunch:") << 3000 << unreachable << QByteArray();
    // The space makes the whole address invalid, so the good entry behind it is not tried either.
    QTest::newRow("an address libdbus refuses")
        << "unix:path=@DIR@/a b;" + answering << 3000 << unreachable << QByteArray();
    // The family that was used is added to the address handed back.
    QTest::newRow("tcp") << QByteArray("tcp:host=127.0.0.1,port=@TCP@") << 3000 << answered
                         << QByteArray("tcp:host=127.0.0.1,port=@TCP@,family=ipv4");
    // The name is replaced by the numeric address that answered, so using the result needs no
    // second lookup.
    QTest::newRow("tcp by name") << QByteArray("tcp:host=localhost,port=@TCP@,family=ipv4") << 3000
                                 << answered
                                 << QByteArray("tcp:host=127.0.0.1,port=@TCP@,family=ipv4");
    QTest::newRow("tcp, silent") << QByteArray("tcp:host=localhost,port=@TCPSILENT@,family=ipv4")
                                 << 300 << silent << QByteArray();
    // The family goes before the nonce file in the address handed back; the comparison is by
    // bytes, so the order counts.
    QTest::newRow("nonce-tcp")
        << QByteArray("nonce-tcp:host=127.0.0.1,port=@NONCE@,noncefile=@DIR@/nonce") << 3000
        << answered
        << QByteArray("nonce-tcp:host=127.0.0.1,port=@NONCE@,family=ipv4,noncefile=@DIR@/nonce");
    QTest::newRow("no address: the user's bus")
        << QByteArray() << 3000 << answered << QByteArray("unix:path=@DIR@/runtime/bus");
}

void TestProbe::probeBus()
{
    QFETCH(QByteArray, address);
    QFETCH(int, limit);
    QFETCH(int, answer);
    QFETCH(QByteArray, vetted);
    // Used on the address and on the expected result alike, so both name the same folder and
    // ports. The closing '@' keeps @TCP@ from matching inside @TCPSILENT@. For @REFUSED@ it puts
    // in port 1, where nothing is expected to listen.
    const auto fill = [this](QByteArray text) {
        return text.replace("@DIR@", m_folder.path().toLocal8Bit())
            .replace("@ABSTRACT@", m_abstractName)
            .replace("@TCPSILENT@", QByteArray::number(m_tcpSilent->port()))
            .replace("@TCP@", QByteArray::number(m_tcpAnswering->port()))
            .replace("@NONCE@", QByteArray::number(m_tcpNonce->port()))
            .replace("@REFUSED@", "1");
    };
    // A build root may have no /etc/hosts: there "localhost" is a name the resolver does not
    // know, which the probe gives up on as libdbus would.
    if (address.contains("host=localhost") && !localhostResolves()) {
        // This also covers the silent tcp row: without an address for the name there is no
        // connection to wait on.
        answer = int(Probe::Answer::Unreachable);
        vetted.clear();
    }
    // The runtime folder is passed for every row, but matters only where the address is empty.
    const BusProbe::Verdict verdict = BusProbe::probe(
        fill(address), m_folder.filePath(QStringLiteral("runtime")).toLocal8Bit(), limit);
    QCOMPARE(int(verdict.answer), answer);
    // For the other answers the expected text is empty, so this also checks that no address is
    // handed back.
    QCOMPARE(verdict.address, fill(vetted));
    // What answered is an address libdbus reads, with one entry.
    if (answer == int(Probe::Answer::Answered)) {
        const std::optional<QList<BusAddress::Entry>> entries = BusAddress::read(verdict.address);
        QVERIFY(entries && entries->size() == 1);
    }
}

// The function is given the length of a slice in ms and returns whether the answer has come. Here
// it never does, so the wait has to end by itself and return false.
void TestProbe::patienceRunsOutOnSilence()
{
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Probe::waitPatiently(200, [](int ms) {
        QThread::msleep(ulong(ms));
        return false;
    }));
    // Only the lower bound is checked, with 10 ms to spare for rounding; a busy machine may take
    // far longer.
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
}

// The first wait takes a whole second, as when the program is stopped (Ctrl+Z) during it and
// resumed: the answer that comes in the next slices still counts.
void TestProbe::aStopDoesNotUseUpThePatience()
{
    int slices = 0;
    QVERIFY(Probe::waitPatiently(200, [&slices](int ms) {
        // The first slice lasts 1000 ms against a patience of 200. Measured by the clock, the
        // patience would be gone after it; counted in slices, there is enough left to reach the
        // fourth, where the answer comes.
        QThread::msleep(++slices == 1 ? 1000 : ulong(ms));
        return slices == 4;
    }));
}

// No application object is created, so the code tested here has to work without an event loop.
QTEST_APPLESS_MAIN(TestProbe)

#include "tst_probe.moc"
