// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The real program's command line and start-up failures, each run as a child process: its
// exit status, what it prints, and whether it stays up with a window.
#include "app/language.h"
#include "base/config.h"
#include "support/test_support.h"
#include "support/x_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <QHostInfo>
#include <QLibraryInfo>

#include <atomic>
#include <clocale>
#include <csignal>
#include <cwchar>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The window is up: mapped and viewable on the X server within this long, and the program
// still running.
constexpr int RunningAfter = 2000;
constexpr int KeepsRunning = -1;

// Waits for a window this long: a compositor given up on after Probe's 5 s, and the program
// started again on X.
constexpr int WindowWithin = 8000;
// Whatever fails, fails within this: a display, compositor or bus silent for 5 s is given up.
constexpr int FailsWithin = 10000;
// A bus given up on beside the window is told within this, also on a loaded machine, where
// the probe's 5 s of patience take longer.
constexpr int WarnedWithin = 15000;

// A Wayland compositor at the protocol's edge, as no real one can be made to behave: it
// answers the first client's round trip (the program's probe) or not, and to the ones after
// (Qt) says nothing or closes the connection. One serves one run of the program.
class FakeCompositor
{
public:
    enum class Then { Silent, Closes };

    FakeCompositor(const QString &path, bool answersFirst, Then then)
        : m_answersFirst(answersFirst)
        , m_then(then)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 8);
        m_thread = std::thread([this] { serve(); });
    }
    ~FakeCompositor()
    {
        m_stop = true;
        m_thread.join();
        for (const int client : m_clients)
            ::close(client);
        ::close(m_fd);
    }
    Q_DISABLE_COPY_MOVE(FakeCompositor)

private:
    void serve()
    {
        int served = 0;
        TestSupport::acceptUntil(m_fd, m_stop, [this, &served](int client) {
            const bool answered = served++ == 0 && m_answersFirst;
            if (!answered && m_then == Then::Closes) {
                ::close(client);
                return;
            }
            m_clients << client;
            if (!answered)
                return; // silent
            // wl_display.sync(callback): wl_callback.done, then wl_display.delete_id.
            quint32 request[3] = {};
            if (::recv(client, request, sizeof request, MSG_WAITALL) != sizeof request)
                return;
            const quint32 events[6] = { request[2], 12u << 16, 0, 1, (12u << 16) | 1, request[2] };
            [[maybe_unused]] const ssize_t sent =
                ::send(client, events, sizeof events, MSG_NOSIGNAL);
        });
    }

    bool m_answersFirst;
    Then m_then;
    int m_fd = -1;
    QList<int> m_clients;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// An X display number that nothing serves.
QString unservedDisplay(int display = 90)
{
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))
           || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
        ++display;
    return QStringLiteral(":%1").arg(display);
}
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void run_data();
    void run();
    void harshSetting_data();
    void harshSetting();
    void lostDisplay_data();
    void lostDisplay();
    void helpInEveryLanguage_data();
    void helpInEveryLanguage();
    void slowService_data();
    void slowService();

private:
    enum class Setting {
        OutputFull,
        ThreadLimit,
        ThreadLimitWithBus,
        ThreadLimitOnX,
        FileLimit,
        InheritedFiles,
        StackLimit
    };
    // Runs the program with those arguments and that environment (NAME=value sets, NAME
    // alone removes), behind a wrapper command if any, and checks how it ends and prints.
    void verifyRun(const QStringList &wrapper, const QStringList &arguments,
                   const QStringList &environment, int status, const QString &out,
                   const QString &err, const QString &outputFile = QString());

    QTemporaryDir m_folder;
    // Servers that accept a connection and never answer.
    QProcess m_stoppedBus;
    // The session bus a GNOME session has: Qt 6.8's GNOME theme says so where there is none.
    QProcess m_gnomeBus;
    QLocalServer m_silentBus;
    QLocalServer m_silentUserBus;
    QTcpServer m_silentTcpBus;
    QTcpServer m_silentHostBus;
    QLocalServer m_silentDisplay;
    QLocalServer m_silentCompositor;
    std::vector<std::unique_ptr<FakeCompositor>> m_failingCompositors;
    HeadlessWeston m_compositor;
    // Where the window of a program that starts is seen.
    PrivateXServer m_display;
};

void TestCommandLine::initTestCase()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("Xvfb"));
    QVERIFY(m_display.start());
}

void TestCommandLine::cleanupTestCase()
{
    if (m_stoppedBus.state() != QProcess::NotRunning)
        ::kill(pid_t(m_stoppedBus.processId()), SIGCONT);
    TestSupport::stopProcess(m_stoppedBus);
    TestSupport::stopProcess(m_gnomeBus);
}

void TestCommandLine::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value sets, NAME alone removes
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern for the whole of standard output
    QTest::addColumn<QString>("err"); // and of standard error

    const QStringList offscreen { QStringLiteral("QT_QPA_PLATFORM=offscreen") };
    const QString nothing = QStringLiteral("");
    const QString unknown =
        QStringLiteral("tockaloo: Unknown option '%1'\\. Try 'tockaloo --help'\\.\n");

    QTest::newRow("no arguments: the window")
        << QStringList() << offscreen << KeepsRunning << nothing << nothing;
    QTest::newRow("--help") << QStringList { "--help" } << offscreen << 0
                            << "Usage: tockaloo \\[--help \\| --version\\]\n(.*\n)+" << nothing;
    QTest::newRow("-h") << QStringList { "-h" } << offscreen << 0 << "Usage: tockaloo (.*\n)+"
                        << nothing;
    QTest::newRow("--version") << QStringList { "--version" } << offscreen << 0
                               << "tockaloo "
                                      + QRegularExpression::escape(QStringLiteral(TOCKALOO_VERSION))
                                      + "\n"
                               << nothing;
    // Qt's own options would change the window; the program takes none of them.
    for (const char *option : { "-reverse", "-qwindowtitle", "-style", "-stylesheet", "-platform",
                                "-qwindowgeometry", "-widgetcount" })
        QTest::addRow("%s", option)
            << QStringList { QLatin1String(option), QStringLiteral("x") } << offscreen << 2
            << nothing << unknown.arg(QLatin1String(option));
    // An unknown option is named as typed, dashes and value included.
    for (const char *option : { "--bogus", "--bogus=1", "---x", "-x=" })
        QTest::addRow("%s", option) << QStringList { QLatin1String(option) } << offscreen << 2
                                    << nothing << unknown.arg(QLatin1String(option));
    for (const char *option : { "--help=1", "-version=" })
        QTest::addRow("%s", option)
            << QStringList { QLatin1String(option) } << offscreen << 2 << nothing
            << QStringLiteral("tockaloo: Option '%1' takes no value\\. Try 'tockaloo --help'\\.\n")
                   .arg(QString::fromLatin1(option).section(u'=', 0, 0));
    QTest::newRow("a word") << QStringList { "now" } << offscreen << 2 << nothing
                            << "tockaloo: unexpected argument 'now'\\. Try 'tockaloo --help'\\.\n";

    QTest::newRow("-- alone: the window")
        << QStringList { "--" } << offscreen << KeepsRunning << nothing << nothing;
    QTest::newRow("a word after --")
        << QStringList { "--", "now" } << offscreen << 2 << nothing
        << "tockaloo: unexpected argument 'now'\\. Try 'tockaloo --help'\\.\n";
    // In the user's language from the first line; English, quietly, where there is none.
    const QStringList german { QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                               QStringLiteral("LANGUAGE"), QStringLiteral("LANG=de_DE.UTF-8") };
    QTest::newRow("--help in German")
        << QStringList { "--help" } << german << 0
        << "Aufruf: tockaloo \\[--help \\| --version\\]\n(.*\n)+" << nothing;
    QTest::newRow("--bogus in German")
        << QStringList { "--bogus" } << german << 2 << nothing
        << "tockaloo: Unbekannte Option »--bogus«\\. »tockaloo --help« gibt weitere "
           "Informationen\\.\n";
    QTest::newRow("a value to --help in Japanese")
        << QStringList { "--help=1" }
        << QStringList { QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("LANGUAGE"),
                         QStringLiteral("LANG=ja_JP.UTF-8") }
        << 2 << nothing
        << "tockaloo: オプション '--help' には値を指定できません。詳しくは 'tockaloo --help' "
           "を実行してください。\n";
    for (const char *locale : { "LANG=xx_YY.UTF-8", "LC_ALL=!!broken!!" })
        QTest::addRow("locale %s: English, the window", locale)
            << QStringList()
            << QStringList { QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                             QStringLiteral("LANGUAGE"), QLatin1String(locale) }
            << KeepsRunning << nothing << nothing;
    QTest::newRow("unknown locale: --help in English")
        << QStringList { "--help" }
        << QStringList { QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("LANGUAGE"),
                         QStringLiteral("LANG=xx_YY.UTF-8") }
        << 0 << "Usage: tockaloo \\[--help \\| --version\\]\n(.*\n)+" << nothing;

    // A newline or a terminal escape in an argument is shown, not obeyed.
    QTest::newRow("control characters")
        << QStringList { "--a\nb\x1b[31m\x7f" } << offscreen << 2 << nothing
        << unknown.arg(QStringLiteral("--a\\\\nb\\\\x1b\\[31m\\\\x7f"));

    // Scale factors Qt cannot use: one line, and the window at scale 1.
    for (const char *factor : { "0", "-1", "nan", "inf", "1e9", "100", "two" })
        QTest::addRow("QT_SCALE_FACTOR=%s", factor)
            << QStringList()
            << (offscreen
                + QStringList { QLatin1String("QT_SCALE_FACTOR=") + QLatin1String(factor) })
            << KeepsRunning << nothing
            << QStringLiteral("tockaloo: warning: ignoring QT_SCALE_FACTOR=%1: not a number from "
                              "0\\.25 to 8\n")
                   .arg(QRegularExpression::escape(QLatin1String(factor)));
    // The range is what Qt reads, with a decimal point, in every language.
    QTest::newRow("QT_SCALE_FACTOR=0,5 in German")
        << QStringList() << (german + QStringList { QStringLiteral("QT_SCALE_FACTOR=0,5") })
        << KeepsRunning << nothing
        << "tockaloo: Warnung: QT_SCALE_FACTOR=0,5 wird ignoriert: keine Zahl von 0\\.25 bis 8\n";
    for (const char *factor : { "1.25", "2.75" })
        QTest::addRow("QT_SCALE_FACTOR=%s", factor)
            << QStringList()
            << (offscreen
                + QStringList { QLatin1String("QT_SCALE_FACTOR=") + QLatin1String(factor) })
            << KeepsRunning << nothing << nothing;

    // Start-up failures: one line and status 1, never an abort.
    const QString noDisplay = QStringLiteral(
        "tockaloo: cannot connect to a display \\(%1\\): start it in a graphical session, or "
        "under xvfb-run\n");
    QTest::newRow("no display") << QStringList()
                                << QStringList { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }
                                << 1 << nothing
                                << noDisplay.arg("neither DISPLAY nor WAYLAND_DISPLAY is set");
    const QString display = unservedDisplay();
    QTest::newRow("unreachable X display")
        << QStringList()
        << QStringList { "DISPLAY=" + display, "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" } << 1
        << nothing << noDisplay.arg("DISPLAY=" + display);
    QTest::newRow("unreachable Wayland display")
        << QStringList()
        << QStringList { "DISPLAY", "WAYLAND_DISPLAY=tockaloo-nowhere", "QT_QPA_PLATFORM=wayland",
                         "XDG_RUNTIME_DIR=" + m_folder.path() }
        << 1 << nothing << noDisplay.arg("WAYLAND_DISPLAY=tockaloo-nowhere");
    // A compositor that accepts and never answers: one line, or the X display beside it.
    m_silentCompositor.setSocketOptions(QLocalServer::NoOptions);
    QVERIFY(m_silentCompositor.listen(m_folder.filePath(QStringLiteral("silent-wayland"))));
    const QString silentWayland = "WAYLAND_DISPLAY=" + m_silentCompositor.fullServerName();
    for (const char *platform : { "QT_QPA_PLATFORM", "QT_QPA_PLATFORM=wayland" })
        QTest::addRow("a silent Wayland compositor, %s", platform)
            << QStringList() << QStringList { "DISPLAY", silentWayland, QLatin1String(platform) }
            << 1 << nothing
            << QStringLiteral("tockaloo: cannot connect to a display \\(%1\\): it does not "
                              "answer\n")
                   .arg(QRegularExpression::escape(silentWayland));
    QTest::newRow("a silent Wayland compositor beside X")
        << QStringList() << QStringList { silentWayland, "QT_QPA_PLATFORM" } << KeepsRunning
        << nothing
        << QStringLiteral("tockaloo: warning: the Wayland compositor does not answer \\(%1\\): "
                          "using the X display\n")
               .arg(QRegularExpression::escape(silentWayland));
    QTest::newRow("a stale Wayland display beside X")
        << QStringList()
        << QStringList { "WAYLAND_DISPLAY=tockaloo-nowhere", "XDG_RUNTIME_DIR=" + m_folder.path(),
                         "QT_QPA_PLATFORM" }
        << KeepsRunning << nothing << nothing;
    // A compositor that closes every connection, or that answers the probe and then fails
    // Qt (silent, or closing): one line, or the X display beside it.
    const QStringList alone { "DISPLAY", "QT_QPA_PLATFORM" };
    const QString silentLine =
        QStringLiteral("tockaloo: cannot connect to a display \\(%1\\): it does not answer\n");
    const QString givesWay = QStringLiteral(
        "tockaloo: warning: the Wayland compositor %2 \\(%1\\): using the X display\n");
    const struct
    {
        const char *row;
        bool answersFirst;
        FakeCompositor::Then then;
        QString aloneErr, besideErr;
    } failing[] = {
        { "a compositor that closes the connection", false, FakeCompositor::Then::Closes, noDisplay,
          nothing },
        { "a compositor silent after the probe", true, FakeCompositor::Then::Silent, silentLine,
          givesWay.arg(QStringLiteral("%1"), QStringLiteral("does not answer")) },
        { "a compositor that closes after the probe", true, FakeCompositor::Then::Closes,
          QStringLiteral("tockaloo: lost the connection to the display \\(%1\\)\n"),
          givesWay.arg(QStringLiteral("%1"), QStringLiteral("closed the connection")) },
    };
    for (const auto &compositor : failing) {
        for (const bool besideX : { false, true }) {
            const QString path =
                m_folder.filePath(QStringLiteral("wayland-%1").arg(m_failingCompositors.size()));
            m_failingCompositors.push_back(
                std::make_unique<FakeCompositor>(path, compositor.answersFirst, compositor.then));
            const QString wayland = "WAYLAND_DISPLAY=" + path;
            const QString err = besideX ? compositor.besideErr : compositor.aloneErr;
            QTest::addRow("%s%s", compositor.row, besideX ? ", beside X" : "")
                << QStringList()
                << (besideX ? QStringList { wayland, "QT_QPA_PLATFORM" }
                            : alone + QStringList { wayland })
                << (besideX ? KeepsRunning : 1) << nothing
                << (err.isEmpty() ? nothing : err.arg(QRegularExpression::escape(wayland)));
        }
    }
    // libwayland's own line for a name too long for a socket stays out of the terminal.
    const QString longName = "WAYLAND_DISPLAY=" + QString(120, u'w');
    QTest::newRow("a WAYLAND_DISPLAY over 108 bytes")
        << QStringList() << (alone + QStringList { longName, "XDG_RUNTIME_DIR=" + m_folder.path() })
        << 1 << nothing << noDisplay.arg(longName);
    QTest::newRow("a WAYLAND_DISPLAY over 108 bytes, beside X")
        << QStringList()
        << QStringList { longName, "XDG_RUNTIME_DIR=" + m_folder.path(), "QT_QPA_PLATFORM" }
        << KeepsRunning << nothing << nothing;
    if (TestSupport::missingTools({ QStringLiteral("weston") }).isEmpty()) {
        QVERIFY(m_compositor.start());
        const QStringList weston { "WAYLAND_DISPLAY=" + m_compositor.socket(),
                                   "XDG_RUNTIME_DIR=" + m_compositor.runtime() };
        // Qt's own title bars offer a maximize that does nothing (Qt 6.4), or one or no button
        // as the settings portal says (Qt 6.8's adwaita): on GNOME, Xwayland.
        if (TestSupport::missingTools({ QStringLiteral("dbus-daemon") }).isEmpty()) {
            const QByteArray gnomeBus = TestSupport::startSessionBus(m_gnomeBus);
            QTest::newRow("GNOME on Wayland: Xwayland")
                << QStringList()
                << (weston
                    + QStringList { "XDG_CURRENT_DESKTOP=ubuntu:GNOME", "QT_QPA_PLATFORM",
                                    "DBUS_SESSION_BUS_ADDRESS=" + QString::fromLatin1(gnomeBus) })
                << KeepsRunning << nothing << nothing;
        }
        // A Wayland plugin Qt cannot find, as without qt6-wayland: quietly X beside it, else
        // one line that names the package.
        QTest::newRow("no Wayland plugin, beside X")
            << QStringList()
            << (weston + QStringList { "QT_QPA_PLATFORM=wayland-tockaloo-none;xcb" })
            << KeepsRunning << nothing << nothing;
        QTest::newRow("no Wayland plugin")
            << QStringList()
            << (weston + QStringList { "DISPLAY", "QT_QPA_PLATFORM=wayland-tockaloo-none" }) << 1
            << nothing
            << QStringLiteral("tockaloo: cannot connect to a display \\(WAYLAND_DISPLAY=%1\\): "
                              "install the qt6-wayland package for Wayland\n")
                   .arg(QRegularExpression::escape(m_compositor.socket()));
    }
    // Qt's notes on XDG_RUNTIME_DIR (su, sudo, containers, xvfb-run) stay out of the
    // terminal: the window, and no word.
    const QString openRuntime = m_folder.filePath(QStringLiteral("open-runtime"));
    QVERIFY(QDir().mkpath(openRuntime));
    QVERIFY(QFile::setPermissions(openRuntime, QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ExeOwner | QFile::ReadOther
                                                   | QFile::ExeOther));
    const QString lockedRuntime = m_folder.filePath(QStringLiteral("locked-runtime"));
    QVERIFY(QDir().mkpath(lockedRuntime));
    QVERIFY(QFile::setPermissions(lockedRuntime, {}));
    const QString foreignRuntime = m_folder.filePath(QStringLiteral("foreign-runtime"));
    QVERIFY(QDir().mkpath(foreignRuntime));
    if (geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(foreignRuntime).constData(), 65531, 65531) == 0);
    const QList<std::pair<const char *, QString>> runtimes {
        { "unset", QStringLiteral("XDG_RUNTIME_DIR") },
        { "relative", QStringLiteral("XDG_RUNTIME_DIR=relative/runtime") },
        { "open to others", "XDG_RUNTIME_DIR=" + openRuntime },
        { "unreadable", "XDG_RUNTIME_DIR=" + lockedRuntime },
        { "another user's",
          "XDG_RUNTIME_DIR=" + (geteuid() == 0 ? foreignRuntime : QStringLiteral("/")) },
    };
    for (const auto &[name, runtime] : runtimes)
        QTest::addRow("XDG_RUNTIME_DIR %s", name)
            << QStringList()
            << (offscreen + QStringList { runtime, QStringLiteral("DBUS_SESSION_BUS_ADDRESS") })
            << KeepsRunning << nothing << nothing;
    QTest::newRow("unknown platform")
        << QStringList() << QStringList { "QT_QPA_PLATFORM=nowhere" } << 1 << nothing
        << "tockaloo: Qt has no platform plugin 'nowhere' \\(QT_QPA_PLATFORM\\)\n";

    // A bus or a display that accepts and never answers: the window without the bus, with
    // one line, or one line and status 1, each within two seconds.
    const QString silentBus = QStringLiteral(
        "tockaloo: warning: the session bus does not answer \\(DBUS_SESSION_BUS_ADDRESS=%1\\): "
        "no accessibility, notifications or sleep inhibitor\n");
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("dbus-daemon"));
    const QByteArray stoppedBus = TestSupport::startSessionBus(m_stoppedBus);
    QVERIFY(!stoppedBus.isEmpty());
    ::kill(pid_t(m_stoppedBus.processId()), SIGSTOP);
    QTest::newRow("a stopped session bus")
        << QStringList() << (offscreen + QStringList { "DBUS_SESSION_BUS_ADDRESS=" + stoppedBus })
        << KeepsRunning << nothing
        << silentBus.arg(QRegularExpression::escape(QString::fromLatin1(stoppedBus)));
    QVERIFY(m_silentBus.listen(m_folder.filePath(QStringLiteral("silent-bus"))));
    const QString silentAddress = QStringLiteral("unix:path=") + m_silentBus.fullServerName();
    QTest::newRow("a silent bus socket")
        << QStringList()
        << (offscreen + QStringList { "DBUS_SESSION_BUS_ADDRESS=" + silentAddress }) << KeepsRunning
        << nothing << silentBus.arg(QRegularExpression::escape(silentAddress));
    // libdbus takes the first entry that accepts a connection.
    const QString list = QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("none"))
                         + u';' + silentAddress;
    QTest::newRow("an address list: refused, then silent")
        << QStringList() << (offscreen + QStringList { "DBUS_SESSION_BUS_ADDRESS=" + list })
        << KeepsRunning << nothing << silentBus.arg(QRegularExpression::escape(list));
    QVERIFY(m_silentTcpBus.listen(QHostAddress::LocalHost));
    const QString tcp =
        QStringLiteral("tcp:host=127.0.0.1,port=%1").arg(m_silentTcpBus.serverPort());
    QTest::newRow("a silent tcp bus")
        << QStringList() << (offscreen + QStringList { "DBUS_SESSION_BUS_ADDRESS=" + tcp })
        << KeepsRunning << nothing << silentBus.arg(QRegularExpression::escape(tcp));
    // Each kind libdbus skips, then a silent bus: libdbus would go on to it, and so does the
    // probe. Host names are looked up as libdbus looks them up.
    QVERIFY(m_silentHostBus.listen(QHostAddress::Any));
    const QStringList shapes {
        QStringLiteral("tcp:host=localhost,port=%1").arg(m_silentTcpBus.serverPort()),
        QStringLiteral("tcp:host=%1,port=%2")
            .arg(QHostInfo::localHostName())
            .arg(m_silentHostBus.serverPort()),
        "systemd:;" + silentAddress,
        "unix:tmpdir=/tmp;" + silentAddress,
        "unix:path=/" + QString(120, u'a') + u';' + silentAddress,
        "tcp:host=no-such-host.invalid,port=1;" + silentAddress,
        "autolaunch:;" + silentAddress,
        "unix:abstract=tockaloo-none-" + QString::number(getpid()) + u';' + silentAddress,
    };
    // A root without the machine's own name in /etc/hosts: libdbus finds no bus there.
    const bool named = !QHostInfo::fromName(QHostInfo::localHostName()).addresses().isEmpty();
    for (const QString &shape : shapes)
        QTest::addRow("a silent bus: %s", qPrintable(shape.left(60)))
            << QStringList() << (offscreen + QStringList { "DBUS_SESSION_BUS_ADDRESS=" + shape })
            << KeepsRunning << nothing
            << (named || shape != shapes[1] ? silentBus.arg(QRegularExpression::escape(shape))
                                            : nothing);
    // No address: libdbus looks for the user's bus in the runtime folder.
    QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("runtime"))));
    QVERIFY(m_silentUserBus.listen(m_folder.filePath(QStringLiteral("runtime/bus"))));
    QTest::newRow("the user's bus silent")
        << QStringList()
        << (offscreen
            + QStringList { "DBUS_SESSION_BUS_ADDRESS",
                            "XDG_RUNTIME_DIR=" + m_folder.filePath(QStringLiteral("runtime")) })
        << KeepsRunning << nothing
        << silentBus.arg(QRegularExpression::escape(QStringLiteral("unix:path=")
                                                    + m_silentUserBus.fullServerName()));
    // libxcb tries the abstract socket first.
    // The first display number free in both namespaces: another test may hold one.
    m_silentDisplay.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QString silentDisplay;
    for (int number = 190; number < 290 && silentDisplay.isEmpty(); ++number) {
        const QString candidate = unservedDisplay(number);
        if (m_silentDisplay.listen(QStringLiteral("/tmp/.X11-unix/X") + candidate.mid(1)))
            silentDisplay = candidate;
    }
    QVERIFY(!silentDisplay.isEmpty());
    QTest::newRow("a silent X display")
        << QStringList()
        << QStringList { "DISPLAY=" + silentDisplay, "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" } << 1
        << nothing
        << QStringLiteral("tockaloo: cannot connect to a display \\(DISPLAY=%1\\): it does not "
                          "answer\n")
               .arg(silentDisplay);

    // No fonts at all: the window opens, and one line says what to install.
    QFile config(m_folder.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>"
                 + m_folder.filePath(QStringLiteral("cache")).toUtf8()
                 + "</cachedir>\n</fontconfig>\n");
    config.close();
    QTest::newRow("no fonts")
        << QStringList() << (offscreen + QStringList { "FONTCONFIG_FILE=" + config.fileName() })
        << KeepsRunning << nothing
        << "(.*\n)*tockaloo: warning: no font can draw the window's texts; install the "
           "fonts-liberation package\n(.*\n)*";
    // Only Liberation, as a machine without a CJK font has: Chinese shown, one line in
    // Chinese names the package with a font for it.
    QFile latinOnly(m_folder.filePath(QStringLiteral("latin-fonts.conf")));
    QVERIFY(latinOnly.open(QIODevice::WriteOnly));
    latinOnly.write("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                    "<dir>/usr/share/fonts/truetype/liberation</dir>\n<cachedir>"
                    + m_folder.filePath(QStringLiteral("cache")).toUtf8()
                    + "</cachedir>\n</fontconfig>\n");
    latinOnly.close();
    QTest::newRow("no CJK font, Chinese shown")
        << QStringList()
        << (offscreen
            + QStringList { "FONTCONFIG_FILE=" + latinOnly.fileName(), "LANGUAGE=zh_CN",
                            "LANG=en_US.UTF-8" })
        << KeepsRunning << nothing
        << QStringLiteral(
               "(.*\n)*tockaloo: 警告：没有字体能显示窗口中的文字；请安装 fonts-noto-cjk "
               "软件包\n(.*\n)*");

    // A locale that is not UTF-8, as in a fresh container: the window, and no word from Qt.
    const QStringList noLocale { "LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES" };
    QTest::newRow("no locale at all")
        << QStringList() << noLocale << KeepsRunning << nothing << nothing;
    QTest::newRow("LANG=C") << QStringList() << (noLocale + QStringList { "LANG=C" })
                            << KeepsRunning << nothing << nothing;
    QTest::newRow("LC_ALL=POSIX") << QStringList() << (noLocale + QStringList { "LC_ALL=POSIX" })
                                  << KeepsRunning << nothing << nothing;
}

void TestCommandLine::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    verifyRun({}, arguments, environment, status, out, err);
}

void TestCommandLine::harshSetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const QString writeError = QStringLiteral("tockaloo: write error: No space left on device\n");
    QTest::newRow("--help to a full disk")
        << int(Setting::OutputFull) << QStringList { "--help" } << 1 << writeError;
    QTest::newRow("--version to a full disk")
        << int(Setting::OutputFull) << QStringList { "--version" } << 1 << writeError;
    // No thread to be had for the bell, as a user with no home: one line, and the window.
    // Too few file descriptors even once the soft limit is raised: one line, not a hang.
    const QString fewFiles = QStringLiteral(
        "tockaloo: too few free file descriptors \\([0-9]+ of ulimit -n %1\\): at least 32 "
        "needed\n");
    QTest::newRow("few file descriptors")
        << int(Setting::FileLimit) << QStringList { "--nofile=12:12" } << 1 << fewFiles.arg(12);
    // Enough of them, but most taken by what the program was started with.
    QTest::newRow("58 descriptors inherited under 64")
        << int(Setting::InheritedFiles) << QStringList { "--nofile=64:64" } << 1
        << fewFiles.arg(64);
    QTest::newRow("a small stack")
        << int(Setting::StackLimit) << QStringList { "--stack=65536" } << 1
        << "tockaloo: the stack is too small \\(ulimit -s 64\\): at least 256 needed\n";
    // A low soft limit under a high hard one is raised.
    QTest::newRow("a low soft file limit")
        << int(Setting::FileLimit) << QStringList { "--nofile=12:4096" } << KeepsRunning << "";
    QTest::newRow("a process limit") << int(Setting::ThreadLimit) << QStringList() << KeepsRunning
                                     << "tockaloo: warning: no thread for the sound \\(.*\\); "
                                        "the bell is the windowing system's\n";
    // Threads enough for X but not for the bell, and then not for Qt: the one line of the
    // failure, not first a warning that the program goes on.
    QTest::newRow("a process limit of two, on X")
        << int(Setting::ThreadLimitOnX) << QStringList() << 1
        << "tockaloo: cannot start a thread \\(.+\\): raise the limit on processes \\(ulimit "
           "-u\\) or on memory \\(ulimit -v\\)\n";
    // The bus's thread is Qt's: it would wait for ever for the thread it could not start.
    QTest::newRow("a process limit, with a session bus")
        << int(Setting::ThreadLimitWithBus) << QStringList() << 1
        << "tockaloo: cannot start a thread \\(.+\\): raise the limit on processes \\(ulimit "
           "-u\\) or on memory \\(ulimit -v\\)\n";
}

void TestCommandLine::harshSetting()
{
    QFETCH(int, setting);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    const QStringList offscreen { QStringLiteral("QT_QPA_PLATFORM=offscreen") };
    if (Setting(setting) == Setting::OutputFull) {
        verifyRun({}, arguments, offscreen, status, QString(), err, QStringLiteral("/dev/full"));
        return;
    }
    if (Setting(setting) == Setting::FileLimit || Setting(setting) == Setting::StackLimit) {
        TOCKALOO_REQUIRE_TOOLS(QStringLiteral("prlimit"));
        verifyRun({ QStringLiteral("prlimit"), arguments.first() }, {}, offscreen, status,
                  QString(), err);
        return;
    }
    if (Setting(setting) == Setting::InheritedFiles) {
        TOCKALOO_REQUIRE_TOOLS(QStringLiteral("prlimit"), QStringLiteral("bash"));
        verifyRun({ QStringLiteral("prlimit"), arguments.first(), QStringLiteral("bash"),
                    QStringLiteral("-c"),
                    QStringLiteral("for fd in $(seq 3 60); do eval \"exec $fd</dev/null\"; done; "
                                   "exec \"$@\""),
                    QStringLiteral("bash") },
                  {}, offscreen, status, QString(), err);
        return;
    }
    // The limit binds only an unprivileged user, and counts every process of that user: a
    // user id of this test's own has no other.
    if (geteuid() != 0)
        QSKIP("needs root, to run the program as a user of its own");
    if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QFAIL("prlimit and setpriv (util-linux) are missing");
    const bool onX = Setting(setting) == Setting::ThreadLimitOnX;
    QStringList environment =
        (onX ? QStringList { "QT_QPA_PLATFORM=xcb", "DISPLAY=" + m_display.display(),
                             "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS" }
             : offscreen)
        + QStringList { "HOME=/nonexistent", "XDG_RUNTIME_DIR",
                        // LeakSanitizer's check at exit needs a thread of
                        // its own.
                        "ASAN_OPTIONS=detect_leaks=0" };
    QProcess bus;
    if (Setting(setting) == Setting::ThreadLimitWithBus) {
        TOCKALOO_REQUIRE_TOOLS(QStringLiteral("dbus-daemon"));
        const QByteArray address = TestSupport::startSessionBus(bus);
        QVERIFY(!address.isEmpty());
        environment << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + QString::fromLatin1(address);
    }
    const auto stopBus = qScopeGuard([&bus] { TestSupport::stopProcess(bus); });
    verifyRun({ QStringLiteral("prlimit"),
                onX ? QStringLiteral("--nproc=2") : QStringLiteral("--nproc=1"),
                QStringLiteral("setpriv"), QStringLiteral("--reuid=65531"),
                QStringLiteral("--regid=65531"), QStringLiteral("--clear-groups") },
              arguments, environment, status, QString(), err);
}

void TestCommandLine::lostDisplay_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::newRow("X11") << false;
    QTest::newRow("Wayland") << true;
}

// The display server killed under a running window: one line of ours and status 1.
void TestCommandLine::lostDisplay()
{
    QFETCH(bool, wayland);
    PrivateXServer x;
    HeadlessWeston weston;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString display;
    if (wayland) {
        TOCKALOO_REQUIRE_TOOLS(QStringLiteral("weston"));
        QVERIFY2(weston.start(), "weston did not start");
        display = QStringLiteral("WAYLAND_DISPLAY=") + weston.socket();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.socket());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.runtime());
        // Mesa's and the Wayland plugin's allocations when the program ends at once.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    } else {
        QVERIFY(x.start());
        display = QStringLiteral("DISPLAY=") + x.display();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(TOCKALOO_BINARY), QStringList());
    QVERIFY(child.waitForStarted());
    QVERIFY2(!child.waitForFinished(RunningAfter), "the program ended on a working display");
    if (wayland)
        weston.stop();
    else
        x.stop();
    QVERIFY(child.waitForFinished(5000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(TestSupport::programErrors(child.readAllStandardError()),
             QLatin1String("tockaloo: lost the connection to the display (") + display
                 + QLatin1String(")\n"));
}

void TestCommandLine::helpInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Language::available())
        QTest::newRow(qPrintable(language)) << language;
}

// --help in each language: translated, and no line wider than 79 columns as a terminal
// counts them (wcwidth in a UTF-8 locale: a wide CJK character takes two).
void TestCommandLine::helpInEveryLanguage()
{
    QFETCH(QString, language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), language);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(TOCKALOO_BINARY), QStringList { QStringLiteral("--help") });
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(TestSupport::programErrors(child.readAllStandardError()), QString());
    const QString help = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(help.startsWith(QLatin1String("Usage: tockaloo ")), language == u"en");

    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
    const auto restore = qScopeGuard([&] { std::setlocale(LC_CTYPE, previous.c_str()); });
    QStringList tooWide;
    for (const QString &line : help.split(u'\n')) {
        const std::wstring characters = line.toStdWString();
        const int columns = ::wcswidth(characters.c_str(), characters.size());
        if (columns < 0 || columns > 79)
            tooWide << QStringLiteral("%1 columns: %2").arg(columns).arg(line);
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(u'\n')));
}

namespace {
enum class Service { Display, Compositor, Bus };
} // namespace

void TestCommandLine::slowService_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<int>("stall"); // ms the service is stopped for, from the program's start
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const QString silent =
        QStringLiteral("tockaloo: cannot connect to a display \\(%1\\): it does not answer\n");
    // Slow is not dead: a display, compositor or bus that answers within 5 s is used. Given
    // up on after 5 s of silence: 7 s leaves a sanitizer's slow start room.
    QTest::newRow("an X display 0.9 s late")
        << int(Service::Display) << 900 << KeepsRunning << QString();
    QTest::newRow("an X display 7 s late")
        << int(Service::Display) << 7000 << 1 << silent.arg(QStringLiteral("DISPLAY=:[0-9]+"));
    QTest::newRow("a compositor 0.9 s late")
        << int(Service::Compositor) << 900 << KeepsRunning << QString();
    QTest::newRow("a compositor 7 s late")
        << int(Service::Compositor) << 7000 << 1
        << silent.arg(QStringLiteral("WAYLAND_DISPLAY=tockaloo-test-[0-9]+"));
    // The window does not wait for the bus.
    QTest::newRow("a bus 0.9 s late") << int(Service::Bus) << 900 << KeepsRunning << QString();
    QTest::newRow("a bus 2.5 s late") << int(Service::Bus) << 2500 << KeepsRunning << QString();
    QTest::newRow("a bus 7 s late")
        << int(Service::Bus) << 7000 << KeepsRunning
        << QStringLiteral("tockaloo: warning: the session bus does not answer "
                          "\\(DBUS_SESSION_BUS_ADDRESS=unix:path=.*\\): no accessibility, "
                          "notifications or sleep inhibitor\n");
}

// The display, compositor or bus stopped (SIGSTOP) as the program starts, and resumed later.
void TestCommandLine::slowService()
{
    QFETCH(int, service);
    QFETCH(int, stall);
    QFETCH(int, status);
    QFETCH(QString, err);
    PrivateXServer x;
    HeadlessWeston weston;
    QProcess bus;
    const auto stopBus = qScopeGuard([&bus] { TestSupport::stopProcess(bus); });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString display = m_display.display();
    qint64 stopped = 0;
    switch (Service(service)) {
    case Service::Display:
        QVERIFY(x.start());
        display = x.display();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        stopped = x.processId();
        break;
    case Service::Compositor:
        TOCKALOO_REQUIRE_TOOLS(QStringLiteral("weston"));
        QVERIFY2(weston.start(), "weston did not start");
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.socket());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.runtime());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // Mesa's and the Wayland plugin's allocations when the program ends at once.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        stopped = weston.processId();
        break;
    case Service::Bus: {
        TOCKALOO_REQUIRE_TOOLS(QStringLiteral("dbus-daemon"));
        const QByteArray address = TestSupport::startSessionBus(bus);
        QVERIFY(!address.isEmpty());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address));
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        stopped = bus.processId();
        break;
    }
    }
    ::kill(pid_t(stopped), SIGSTOP);
    bool resumed = false;
    const auto resume = qScopeGuard([&] {
        if (!resumed)
            ::kill(pid_t(stopped), SIGCONT);
    });
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(TOCKALOO_BINARY), QStringList());
    QVERIFY(child.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    bool windowFirst = false;
    QByteArray errors;
    while (child.state() == QProcess::Running && clock.elapsed() < stall + 2000) {
        if (!resumed && clock.elapsed() >= stall) {
            ::kill(pid_t(stopped), SIGCONT);
            resumed = true;
        }
        // The test's own X server answers meanwhile.
        if (!resumed && Service(service) == Service::Bus && !windowFirst)
            windowFirst = viewableWindowTitled(display, "Tockaloo");
        child.waitForFinished(20);
        errors += child.readAllStandardError();
    }
    if (status == KeepsRunning) {
        QCOMPARE(child.state(), QProcess::Running);
        if (Service(service) != Service::Compositor)
            QTRY_VERIFY_WITH_TIMEOUT(viewableWindowTitled(display, "Tockaloo"), WindowWithin);
        // 0.9 s is within what a loaded machine takes to show the window at all.
        if (Service(service) == Service::Bus && stall > 2000)
            QVERIFY2(windowFirst, "the window waited for the bus");
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(5000));
    } else {
        QCOMPARE(child.state(), QProcess::NotRunning);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), status);
        QVERIFY2(clock.elapsed() < FailsWithin, qPrintable(QString::number(clock.elapsed())));
    }
    const QString stdErr = TestSupport::programErrors(errors + child.readAllStandardError());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
             qPrintable(QStringLiteral("standard error: ") + stdErr));
}

void TestCommandLine::verifyRun(const QStringList &wrapper, const QStringList &arguments,
                                const QStringList &environment, int status, const QString &out,
                                const QString &err, const QString &outputFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A program that should start shows its window on the test's own X server.
    const bool onX = status == KeepsRunning && wrapper.isEmpty();
    if (onX) {
        env.insert(QStringLiteral("DISPLAY"), m_display.display());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    for (const QString &setting : environment) {
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            env.remove(setting);
        else
            env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    // On the X display, unless the row leaves the program to choose its platform.
    if (onX && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        child.setStandardOutputFile(outputFile);
    if (wrapper.isEmpty())
        child.start(QStringLiteral(TOCKALOO_BINARY), arguments);
    else
        child.start(wrapper.first(),
                    wrapper.mid(1) + QStringList { QStringLiteral(TOCKALOO_BINARY) } + arguments);
    QVERIFY(child.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    bool finished = false;
    auto whole = [](const QString &pattern) {
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    };
    QByteArray errors;
    if (status == KeepsRunning && onX) {
        QTRY_VERIFY2_WITH_TIMEOUT(viewableWindowTitled(m_display.display(), "Tockaloo")
                                      || child.state() == QProcess::NotRunning,
                                  "no window", WindowWithin);
        QVERIFY2(viewableWindowTitled(m_display.display(), "Tockaloo"),
                 "the program ended instead of showing its window");
        // A line may come after the window: a bus given up on beside it. What came is
        // compared below.
        if (!err.isEmpty()) {
            [[maybe_unused]] const bool told = QTest::qWaitFor(
                [&] {
                    errors += child.readAllStandardError();
                    return whole(err).match(TestSupport::programErrors(errors)).hasMatch();
                },
                WarnedWithin);
        }
    } else {
        finished = child.waitForFinished(status == KeepsRunning ? RunningAfter : 20000);
    }
    // Whatever fails, fails within the probes' bound: no wait for ever.
    if (status != KeepsRunning)
        QVERIFY2(clock.elapsed() < FailsWithin, qPrintable(QString::number(clock.elapsed())));
    if (status == KeepsRunning) {
        QVERIFY2(!finished, "the program ended instead of showing its window");
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(5000));
    } else {
        QVERIFY(finished);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit); // no abort, no core
        QCOMPARE(child.exitCode(), status);
    }
    const QString stdOut = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString stdErr = TestSupport::programErrors(errors + child.readAllStandardError());
    QVERIFY2(whole(out).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(whole(err).match(stdErr).hasMatch(),
             qPrintable(QStringLiteral("standard error: ") + stdErr));
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_command_line.moc"
