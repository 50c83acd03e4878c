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
#include <QLibraryInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <xcb/xcb.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <langinfo.h>
#include <memory>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace Startup {

namespace {

// Qt's platforms, the bus, the sound server and the probes each take a few descriptors.
constexpr rlim_t MinimumFreeFiles = 32;
constexpr rlim_t WantedFreeFiles = 64;
// Below this the program crashes before its window; its threads get stacks of this size too.
constexpr rlim_t MinimumStack = 256 * 1024;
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

namespace {

[[noreturn]] void failStartUp(const char *format, unsigned long long a, unsigned long long b,
                              unsigned long long c = 0)
{
    std::fprintf(stderr, format, a, b, c);
    std::fflush(stderr);
    _exit(1);
}

rlim_t openDescriptors()
{
    rlim_t open = 0;
    if (DIR *folder = opendir("/proc/self/fd")) {
        while (const dirent *entry = readdir(folder))
            if (entry->d_name[0] != '.')
                ++open;
        closedir(folder);
        return open - 1; // the folder's own
    }
    return 3;
}

// Short of file descriptors, Qt's platforms can wait for ever on a reply that never comes,
// or fail and blame the display. What was inherited counts against the limit too.
void ensureFileDescriptors()
{
    rlimit files {};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return;
    const rlim_t open = openDescriptors();
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < open + WantedFreeFiles) {
        files.rlim_cur = files.rlim_max == RLIM_INFINITY
                             ? open + WantedFreeFiles
                             : std::min<rlim_t>(files.rlim_max, open + WantedFreeFiles);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < open + MinimumFreeFiles)
        failStartUp("tockaloo: too few free file descriptors (%llu of ulimit -n %llu): at least "
                    "%llu needed\n",
                    files.rlim_cur > open ? files.rlim_cur - open : 0, files.rlim_cur,
                    MinimumFreeFiles);
}

void ensureStack()
{
    rlimit stack {};
    if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
        && stack.rlim_cur < MinimumStack)
        failStartUp("tockaloo: the stack is too small (ulimit -s %llu): at least %llu needed\n",
                    stack.rlim_cur / 1024, MinimumStack / 1024);
}

// Qt switches a locale that is not UTF-8 (no LANG at all, LANG=C) to C.UTF-8 itself, and
// says so in four lines. Done here first, quietly; the language of messages stays.
void ensureUtf8Locale()
{
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    if (const char *all = std::getenv("LC_ALL"); all && *all) {
        const std::string value = all;
        for (const char *category :
             { "LC_MESSAGES", "LC_COLLATE", "LC_NUMERIC", "LC_TIME", "LC_MONETARY" })
            setenv(category, value.c_str(), 0);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}

// GNOME draws no title bars for Wayland windows; Qt draws its own. Qt 6.8 has GNOME's look
// (adwaita), whose buttons follow the desktop's layout: close alone, by default. Qt 6.4's only
// one offers a maximize that does nothing for a window of one size; on GNOME the program
// takes Xwayland there, whose title bar mutter draws, with no maximize.
void chooseGnomeTitleBar()
{
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !desktops.contains("gnome"))
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString adwaita = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                            + QStringLiteral("/wayland-decoration-client/libadwaita.so");
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION") && QFileInfo::exists(adwaita))
        qputenv("QT_WAYLAND_DECORATION", "adwaita");
#else
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

} // namespace

void prepareEnvironment()
{
    ensureFileDescriptors();
    ensureStack();
    ensureUtf8Locale();
    chooseGnomeTitleBar();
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

[[noreturn]] void silentDisplay(const QByteArray &names)
{
    std::fprintf(stderr, "tockaloo: cannot connect to a display (%s): it does not answer\n",
                 names.constData());
    std::fflush(stderr);
    _exit(1);
}

// Qt connects to the display and libdbus to the bus with no time limit: one that accepts and
// never answers would hold start-up for ever.
void probeDisplayAndBus()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool hasX = !qEnvironmentVariableIsEmpty("DISPLAY");
    // Qt takes Wayland where a compositor is named, unless told otherwise.
    if (platform.startsWith("wayland")
        || (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        const QByteArray wayland = "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
        const Probe::Answer answer = Probe::probeWayland();
        if (answer == Probe::Answer::Silent || answer == Probe::Answer::Unreachable) {
            if (!platform.isEmpty() || !hasX) {
                if (answer == Probe::Answer::Silent)
                    silentDisplay(wayland);
                // Qt's own start-up fails on it, and says so in one line of ours.
            } else {
                // A compositor gone (a stale variable) beside a working X display: X, quietly;
                // one that hangs is worth a line.
                if (answer == Probe::Answer::Silent)
                    std::fprintf(stderr,
                                 "tockaloo: warning: the Wayland compositor does not answer "
                                 "(%s): using the X display\n",
                                 wayland.constData());
                qputenv("QT_QPA_PLATFORM", "xcb");
            }
        }
    }
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = hasX
                     && (chosen.startsWith("xcb")
                         || (chosen.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")));
    if (x11 && Probe::probeDisplay() == Probe::Answer::Silent)
        silentDisplay(displayNames());

    // Where libdbus would connect: the address given, each entry of a list in turn, else the
    // user's bus in the runtime folder. With none to be found it would try to autolaunch
    // one, and Qt's start-up would wait seconds for it: an address that fails at once rules
    // that out.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == SessionBus::NoBus)
        return;
    const Probe::Answer answer = Probe::probeBus(bus);
    if (answer == Probe::Answer::Silent) {
        std::fprintf(
            stderr,
            "tockaloo: warning: the session bus does not answer "
            "(DBUS_SESSION_BUS_ADDRESS=%s): no accessibility, notifications or sleep "
            "inhibitor\n",
            qUtf8Printable(escaped(QString::fromLocal8Bit(
                bus.isEmpty() ? "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus" : bus))));
        qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus::NoBus);
    } else if (answer == Probe::Answer::Unreachable) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus::NoBus);
    }
}

// Qt says only this, and then waits for ever for the thread it could not start.
bool isThreadFailure(const QString &message)
{
    return message.startsWith(QLatin1String("QThread::start: Thread creation error"));
}

[[noreturn]] void threadFailure(const QString &message)
{
    const qsizetype open = message.indexOf(u'(');
    const QString reason = open < 0 ? QStringLiteral("no reason given")
                                    : message.mid(open + 1).chopped(message.endsWith(u')') ? 1 : 0);
    std::fprintf(stderr,
                 "tockaloo: cannot start a thread (%s): raise the limit on processes (ulimit -u) "
                 "or on memory (ulimit -v)\n",
                 qUtf8Printable(reason));
    std::fflush(stderr);
    _exit(1);
}

void platformMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isThreadFailure(message)) {
        releaseStandardError(false);
        threadFailure(message);
    }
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
    if (isThreadFailure(message))
        threadFailure(message);
    if (message.startsWith(QLatin1String("The X11 connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection"))) {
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
    // The bus's thread starts now, where a failure to start it is still told in one line.
    static bool busConnected = false;
    if (!std::exchange(busConnected, true))
        SessionBus::connection();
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
