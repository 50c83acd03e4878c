// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "startup.h"

#include "bell.h"
#include "probe.h"
#include "session_bus.h"
#include "tockaloo_config.h"

#include <QAbstractNativeEventFilter>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <xcb/xcb.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Startup {

namespace {

constexpr rlim_t MinimumFiles = 64;
constexpr double MinimumScaleFactor = 0.25;
constexpr double MaximumScaleFactor = 8;

constexpr char Usage[] =
    "Usage: tockaloo [--help | --version]\n"
    "\n"
    "A countdown timer of up to sixty seconds or sixty minutes, with a turning dial.\n"
    "It takes no other arguments; see tockaloo(1).\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n";

// An argument echoed into a message, with control characters escaped: a newline or a
// terminal escape in it must not split the line or reach the terminal.
QString escaped(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            result += QStringLiteral("\\n");
        else if (code == u'\t')
            result += QStringLiteral("\\t");
        else if (code < 0x20 || (code >= 0x7f && code < 0xa0))
            result += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QChar(u'0'));
        else
            result += c;
    }
    return result;
}

// As GNU tools do: output that could not be written is a failure.
int finishOutput()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "tockaloo: write error: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

std::optional<int> handleCommandLine(int argc, char *argv[])
{
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "-reverse" is one unknown option, not seven letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);

    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error =
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "tockaloo: %s Try 'tockaloo --help'.\n",
                     qUtf8Printable(escaped(error)));
        return 2;
    }
    if (parser.isSet(help))
        std::fputs(Usage, stdout);
    else if (parser.isSet(version))
        std::printf("tockaloo %s\n", TOCKALOO_VERSION);
    else // "--" alone ends the options and gives no argument.
        return std::nullopt;
    return finishOutput();
}

namespace {
void probeDisplayAndBus();
} // namespace

void prepareEnvironment()
{
    // Short of file descriptors, Qt's X11 platform can wait for ever on a reply that never
    // comes. The soft limit is raised as far as the hard one allows; too few, one line.
    rlimit files {};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < MinimumFiles) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, MinimumFiles);
        setrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < MinimumFiles) {
            std::fprintf(stderr,
                         "tockaloo: too few file descriptors (ulimit -n %llu): at least %llu "
                         "needed\n",
                         static_cast<unsigned long long>(files.rlim_max),
                         static_cast<unsigned long long>(MinimumFiles));
            std::fflush(stderr);
            _exit(1);
        }
    }
    Bell::quietSoundLibraries();

    // Qt takes any scale factor and then shows an unmapped 1x1 window, crashes, or makes a
    // window of 32767 pixels. Outside its range the window shows at scale 1.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray value = qgetenv("QT_SCALE_FACTOR");
        bool ok = false;
        const double factor = value.toDouble(&ok);
        if (!ok || !std::isfinite(factor) || factor < MinimumScaleFactor
            || factor > MaximumScaleFactor) {
            std::fprintf(stderr,
                         "tockaloo: warning: ignoring QT_SCALE_FACTOR=%s: not a number from "
                         "0.25 to 8\n",
                         qUtf8Printable(escaped(QString::fromLocal8Bit(value))));
            qunsetenv("QT_SCALE_FACTOR");
        }
    }

    // With no session bus to be found, libdbus would try to autolaunch one, and Qt's
    // start-up would wait seconds for it. An address that fails at once rules that out.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const bool userBus = !runtime.isEmpty() && QFileInfo::exists(runtime + u"/bus");
        if (!userBus)
            qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus::NoBus);
    }
    probeDisplayAndBus();
}

namespace {

int savedStandardError = -1;
int heldStandardError = -1;
QtMessageHandler previousHandler = nullptr;

QByteArray heldText()
{
    QByteArray text;
    char buffer[4096];
    lseek(heldStandardError, 0, SEEK_SET);
    for (ssize_t n; (n = read(heldStandardError, buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    return text;
}

void releaseStandardError(bool replay)
{
    if (savedStandardError < 0)
        return;
    std::fflush(stderr);
    const QByteArray held = replay ? heldText() : QByteArray();
    dup2(savedStandardError, STDERR_FILENO);
    close(savedStandardError);
    savedStandardError = -1;
    if (!held.isEmpty() && write(STDERR_FILENO, held.constData(), size_t(held.size())) < 0) {
        // Nowhere to tell it.
    }
    close(heldStandardError);
    heldStandardError = -1;
}

QByteArray displayNames()
{
    QByteArrayList names;
    for (const char *variable : { "DISPLAY", "WAYLAND_DISPLAY" })
        if (!qEnvironmentVariableIsEmpty(variable))
            names << QByteArray(variable) + '=' + qgetenv(variable);
    return names.isEmpty() ? QByteArray("neither DISPLAY nor WAYLAND_DISPLAY is set")
                           : names.join(", ");
}

// Qt connects to both with no time limit: a display or a bus that accepts and never answers
// would hold start-up for ever.
void probeDisplayAndBus()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY")
                     && (platform.startsWith("xcb")
                         || (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")));
    if (x11 && Probe::probeDisplay() == Probe::Display::Silent) {
        std::fprintf(stderr, "tockaloo: cannot connect to a display (%s): it does not answer\n",
                     displayNames().constData());
        std::fflush(stderr);
        _exit(1);
    }
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus.isEmpty() && bus != SessionBus::NoBus && !Probe::busAnswers(bus)) {
        std::fprintf(stderr,
                     "tockaloo: warning: the session bus does not answer "
                     "(DBUS_SESSION_BUS_ADDRESS=%s): no accessibility, notifications or sleep "
                     "inhibitor\n",
                     qUtf8Printable(escaped(QString::fromLocal8Bit(bus))));
        qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus::NoBus);
    }
}

void platformMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    const QByteArray held = heldText() + message.toLocal8Bit();
    releaseStandardError(false);
    if (held.contains("Could not find the Qt platform plugin"))
        std::fprintf(stderr, "tockaloo: Qt has no platform plugin '%s' (QT_QPA_PLATFORM)\n",
                     qgetenv("QT_QPA_PLATFORM").constData());
    else if (message.contains(QLatin1String("platform plugin")))
        std::fprintf(stderr,
                     "tockaloo: cannot connect to a display (%s): start it in a graphical "
                     "session, or under xvfb-run\n",
                     displayNames().constData());
    else
        std::fprintf(stderr, "tockaloo: %s\n", qUtf8Printable(message.section(u'\n', 0, 0)));
    std::fflush(stderr);
    // Not an abort: there is nothing to debug, and no core to dump.
    _exit(1);
}

// Once running, a lost X connection is told as ours. Qt would exit() next, from whichever
// thread noticed, running static destructors beside the others; nothing is left to save.
void runningMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fprintf(stderr, "tockaloo: lost the connection to the display (%s)\n",
                     displayNames().constData());
        std::fflush(stderr);
        _exit(1);
    }
    previousHandler(type, context, message);
}

} // namespace

PlatformGuard::PlatformGuard()
{
    // Short of file descriptors, standard error is not held: messages then go out as
    // they come, and none is lost.
    heldStandardError = memfd_create("tockaloo-start-up", MFD_CLOEXEC);
    if (heldStandardError >= 0) {
        std::fflush(stderr);
        savedStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (savedStandardError < 0 || dup2(heldStandardError, STDERR_FILENO) < 0) {
            if (savedStandardError >= 0)
                close(savedStandardError);
            close(heldStandardError);
            savedStandardError = heldStandardError = -1;
        }
    }
    previousHandler = qInstallMessageHandler(&platformMessage);
}

PlatformGuard::~PlatformGuard()
{
    started();
}

void PlatformGuard::started()
{
    Probe::releaseDisplay();
    if (previousHandler)
        qInstallMessageHandler(&runningMessage);
    releaseStandardError(true);
}

void checkFonts()
{
    const QFont arial(QStringLiteral("Arial"));
    if (QFontDatabase::families().isEmpty() || !QFontMetrics(arial).inFont(u'0'))
        std::fputs("tockaloo: warning: no font can draw the window's texts; install the "
                   "fonts-liberation package\n",
                   stderr);
}

namespace {

// X11 lets any client destroy any window. Qt goes on as if its window were still there, so
// the program would count down and ring with nothing on the screen, and never end.
class DestroyWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit DestroyWatch(QWidget &window)
        : QObject(&window)
        , m_window(&window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestroyWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !m_window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        if (m_window->internalWinId() != 0 && destroyed->window == m_window->internalWinId())
            QCoreApplication::exit(0);
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void quitWhenDestroyedFromOutside(QWidget &window)
{
    new DestroyWatch(window);
}

namespace {
// For what xcb hands over to be freed.
struct FreeDeleter
{
    void operator()(void *memory) const { std::free(memory); }
};
} // namespace

void nameDesktopFile(QWidget &window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window.windowHandle())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    auto intern = [connection](const char *name) {
        const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t utf8 = intern("UTF8_STRING");
    const QByteArray appId = QByteArrayLiteral(TOCKALOO_APP_ID);
    for (const char *property : { "_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE" })
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, intern(property), utf8, 8,
                            uint32_t(appId.size()), appId.constData());
    xcb_flush(connection);
}

namespace {
int signalPipe[2] = { -1, -1 };

void signalArrived(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}
} // namespace

void closeOnSignals(QWidget &window)
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char bytes[16];
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) { }
        window.close();
    });
    struct sigaction action = {};
    action.sa_handler = &signalArrived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : { SIGTERM, SIGINT, SIGHUP })
        sigaction(signal, &action, nullptr);
}

void restoreDefaultSignals()
{
    for (const int signal : { SIGTERM, SIGINT, SIGHUP })
        std::signal(signal, SIG_DFL);
}

void flushSessionBus()
{
    const std::optional<QDBusConnection> bus = SessionBus::connection();
    if (!bus)
        return;
    // The bus answers in order: once this reply is back, everything before it has arrived.
    bus->call(QDBusMessage::createMethodCall(
                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                  QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
              QDBus::Block, 200);
}

int leave(int status)
{
    if (Bell::workerLeftBehind()) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

} // namespace Startup
