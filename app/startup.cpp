#include "startup.h"

#include "bell.h"
#include "tockaloo_config.h"

#include <QAbstractNativeEventFilter>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

namespace Startup {

namespace {

constexpr char Usage[] =
    "Usage: tockaloo [--help | --version]\n"
    "\n"
    "A countdown timer of up to sixty seconds or sixty minutes, with a turning dial.\n"
    "It takes no other arguments; see tockaloo(1).\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n";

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
        std::fprintf(stderr, "tockaloo: %s Try 'tockaloo --help'.\n", qUtf8Printable(error));
        return 2;
    }
    if (parser.isSet(help))
        std::fputs(Usage, stdout);
    else
        std::printf("tockaloo %s\n", TOCKALOO_VERSION);
    return 0;
}

void prepareEnvironment()
{
    Bell::quietSoundLibraries();

    // With no session bus to be found, libdbus would try to autolaunch one, and Qt's
    // start-up would wait seconds for it. An address that fails at once rules that out.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const bool userBus = !runtime.isEmpty() && QFileInfo::exists(runtime + u"/bus");
        if (!userBus)
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

namespace {

int savedStandardError = -1;
int heldStandardError = -1;
QtMessageHandler previousHandler = nullptr;

void releaseStandardError(bool replay)
{
    if (savedStandardError < 0)
        return;
    std::fflush(stderr);
    dup2(savedStandardError, STDERR_FILENO);
    close(savedStandardError);
    savedStandardError = -1;
    if (replay) {
        char buffer[4096];
        lseek(heldStandardError, 0, SEEK_SET);
        for (ssize_t n; (n = read(heldStandardError, buffer, sizeof buffer)) > 0;)
            if (write(STDERR_FILENO, buffer, size_t(n)) != n)
                break;
    }
    close(heldStandardError);
    heldStandardError = -1;
}

QByteArray heldText()
{
    QByteArray text;
    char buffer[4096];
    lseek(heldStandardError, 0, SEEK_SET);
    for (ssize_t n; (n = read(heldStandardError, buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    return text;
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

} // namespace

PlatformGuard::PlatformGuard()
{
    heldStandardError = memfd_create("tockaloo-start-up", MFD_CLOEXEC);
    if (heldStandardError >= 0) {
        std::fflush(stderr);
        savedStandardError = dup(STDERR_FILENO);
        dup2(heldStandardError, STDERR_FILENO);
    }
    previousHandler = qInstallMessageHandler(&platformMessage);
}

PlatformGuard::~PlatformGuard()
{
    started();
}

void PlatformGuard::started()
{
    if (previousHandler) {
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
    }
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

} // namespace Startup
