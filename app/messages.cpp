// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/messages.h"

#include "app/bus_probe.h"
#include "app/language.h"
#include "app/probe.h"
#include "desktop/session_bus.h"

#include <QByteArrayList>
#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Startup {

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

QByteArray displayNames()
{
    QByteArrayList names;
    for (const char *variable : { "DISPLAY", "WAYLAND_DISPLAY" })
        if (!qEnvironmentVariableIsEmpty(variable))
            names << (QByteArray(variable) + '='
                      + escaped(QString::fromLocal8Bit(qgetenv(variable))).toLocal8Bit());
    return names.isEmpty()
               ? Language::translate("Startup", "neither DISPLAY nor WAYLAND_DISPLAY is set")
                     .toLocal8Bit()
               : names.join(", ");
}

namespace {

int savedStandardError = -1;
int heldStandardError = -1;
QtMessageHandler previousHandler = nullptr;
char **programArguments = nullptr;
// The platforms Qt could not find a plugin for, while it started.
QStringList missingPlugins;

// The platform's start, watched where it is a compositor's that answered the probe.
struct Watch
{
    std::mutex mutex;
    std::condition_variable done;
    bool started = false;
};
std::shared_ptr<Watch> watch;
// The window has been exposed once: from then on the compositor has served the program.
std::atomic<bool> windowExposed { false };

class FirstExpose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            windowExposed = true;
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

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

// The one last line: two threads may notice the same end (Qt's Wayland thread and the main
// one both see a compositor go), and only the first says it. The others wait here for the
// process to end under them.
std::mutex &lastWords()
{
    static auto *lock = new std::mutex;
    return *lock;
}

// Qt's notes from other threads go out under this lock, and none once the last line or the
// start on X is under way: a note printed between giving standard error back and the end
// would be a line that is not ours.
std::mutex &notes()
{
    static auto *lock = new std::mutex;
    return *lock;
}
bool noMoreNotes = false;

void passOn(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::lock_guard lock(notes());
    if (!noMoreNotes)
        previousHandler(type, context, message);
}

void endNotes()
{
    std::lock_guard lock(notes());
    noMoreNotes = true;
}

[[noreturn]] void lastLine(const QString &line)
{
    endNotes();
    releaseStandardError(false);
    printLine(line);
    std::fflush(stderr);
    // Not an abort: there is nothing to debug, and no core to dump.
    _exit(1);
}

QString waylandName()
{
    return escaped(QStringLiteral("WAYLAND_DISPLAY=") + qEnvironmentVariable("WAYLAND_DISPLAY"));
}

// The compositor failed Qt while it started, beside a working X display: the program starts
// again there, as it would have had the probe seen it.
[[noreturn]] void startOnX(const QString &warning)
{
    endNotes();
    releaseStandardError(false);
    printLine(warning);
    std::fflush(stderr);
    static char platform[] = "QT_QPA_PLATFORM=xcb";
    std::vector<char *> environment;
    for (char **variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0)
            environment.push_back(*variable);
    environment.push_back(platform);
    environment.push_back(nullptr);
    execve("/proc/self/exe", programArguments, environment.data());
    printLine(Language::translate("Startup", "lost the connection to the display (%1)")
                  .arg(waylandName()));
    std::fflush(stderr);
    _exit(1);
}

// Qt says only this, and then waits for ever for the thread it could not start.
bool isThreadFailure(const QString &message)
{
    return message.startsWith(QLatin1String("QThread::start: Thread creation error"));
}

[[noreturn]] void threadFailure(const QString &message)
{
    lastWords().lock();
    const qsizetype open = message.indexOf(u'(');
    const QString reason = open < 0 ? Language::translate("Startup", "no reason given")
                                    : message.mid(open + 1).chopped(message.endsWith(u')') ? 1 : 0);
    lastLine(Language::translate("Startup",
                                 "cannot start a thread (%1): raise the limit on processes "
                                 "(ulimit -u) or on memory (ulimit -v)")
                 .arg(reason));
}

bool isLostDisplay(const QString &message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"))
           || message.startsWith(QLatin1String("The Wayland connection"));
}

// A lost X connection or compositor is told as ours. Qt would exit() next, from whichever
// thread noticed, running static destructors beside the others; nothing is left to save.
[[noreturn]] void lostDisplay(const QString &message)
{
    lastWords().lock();
    const bool platformStarting = watch && [] {
        std::lock_guard lock(watch->mutex);
        return !watch->started || !windowExposed;
    }();
    if (platformStarting && message.startsWith(QLatin1String("The Wayland connection"))
        && Probe::waylandStart().xBeside)
        startOnX(Language::translate("Startup", "warning: the Wayland compositor closed the "
                                                "connection (%1): using the X display")
                     .arg(waylandName()));
    lastLine(Language::translate("Startup", "lost the connection to the display (%1)")
                 .arg(QString::fromLocal8Bit(displayNames())));
}

bool waylandMissing()
{
    return std::any_of(missingPlugins.cbegin(), missingPlugins.cend(), [](const QString &name) {
        return name.startsWith(QLatin1String("wayland"));
    });
}

// Qt's complaints about XDG_RUNTIME_DIR (unset, another user's, not 0700, relative: su, sudo,
// containers): it uses a folder of its own instead, and the program needs none.
bool isRuntimeFolderComplaint(const QString &message)
{
    return message.startsWith(QLatin1String("QStandardPaths: "));
}

void platformMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isThreadFailure(message))
        threadFailure(message);
    if (isLostDisplay(message))
        lostDisplay(message);
    if (isRuntimeFolderComplaint(message))
        return;
    // Qt goes on to the next platform (Wayland's plugin missing, X beside it): said only if
    // none starts.
    static const QRegularExpression missing(
        QStringLiteral("^Could not find the Qt platform plugin \"([^\"]*)\""));
    if (const QRegularExpressionMatch found = missing.match(message); found.hasMatch()) {
        missingPlugins << found.captured(1);
        return;
    }
    if (type != QtFatalMsg) {
        passOn(type, context, message);
        return;
    }
    lastWords().lock();
    if (waylandMissing())
        lastLine(Language::translate("Startup", "cannot connect to a display (%1): install the "
                                                "qt6-wayland package for Wayland")
                     .arg(QString::fromLocal8Bit(displayNames())));
    // A compositor that answered the probe and then failed Qt's plugin (Qt 6.8 says no more).
    if (Probe::waylandStart().wayland)
        lastLine(Language::translate("Startup", "lost the connection to the display (%1)")
                     .arg(QString::fromLocal8Bit(displayNames())));
    if (!missingPlugins.isEmpty())
        lastLine(Language::translate("Startup", "Qt has no platform plugin '%1' (QT_QPA_PLATFORM)")
                     .arg(escaped(missingPlugins.first())));
    if (message.contains(QLatin1String("platform plugin")))
        lastLine(Language::translate("Startup",
                                     "cannot connect to a display (%1): start it in a graphical "
                                     "session, or under xvfb-run")
                     .arg(QString::fromLocal8Bit(displayNames())));
    lastLine(message.section(u'\n', 0, 0));
}

void runningMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isThreadFailure(message))
        threadFailure(message);
    if (isLostDisplay(message))
        lostDisplay(message);
    if (isRuntimeFolderComplaint(message))
        return;
    passOn(type, context, message);
}

// A compositor that answered the probe and then says nothing to Qt: after Probe::Limit, one
// line, or the X display beside it.
void watchPlatform()
{
    watch = std::make_shared<Watch>();
    try {
        std::thread([state = watch] {
            std::unique_lock lock(state->mutex);
            if (Probe::waitPatiently(Probe::Limit, [&](int ms) {
                    return state->done.wait_for(lock, std::chrono::milliseconds(ms),
                                                [&state] { return state->started; });
                }))
                return;
            lock.unlock();
            lastWords().lock();
            if (Probe::waylandStart().xBeside)
                startOnX(Language::translate("Startup",
                                             "warning: the Wayland compositor does not answer "
                                             "(%1): using the X display")
                             .arg(waylandName()));
            lastLine(Language::translate("Startup",
                                         "cannot connect to a display (%1): it does not answer")
                         .arg(QString::fromLocal8Bit(displayNames())));
        }).detach();
    } catch (const std::system_error &) {
        // No thread to watch with: Qt's start is not watched, and Qt's own threads fail next.
    }
}

} // namespace

PlatformGuard::PlatformGuard(char **argv)
{
    programArguments = argv;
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
    if (Probe::waylandStart().wayland)
        watchPlatform();
}

PlatformGuard::~PlatformGuard()
{
    leaveStartUp();
}

void PlatformGuard::platformStarted()
{
    if (watch) {
        std::unique_lock lock(watch->mutex);
        if (!std::exchange(watch->started, true)) {
            watch->done.notify_all();
            lock.unlock();
            // Qt 6.8 gives up a compositor that closes on it, and takes X, with only its
            // plugin's notes on what the compositor lacked: those are left out.
            if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                && !waylandMissing()) {
                if (heldStandardError >= 0 && ftruncate(heldStandardError, 0) == 0)
                    lseek(heldStandardError, 0, SEEK_SET);
                printLine(Language::translate("Startup", "warning: the Wayland compositor closed "
                                                         "the connection (%1): using the X display")
                              .arg(waylandName()));
            }
        }
    }
    // The bus's thread starts now, where a failure to start it is still told in one line.
    static bool busConnected = false;
    if (!std::exchange(busConnected, true)) {
        SessionBus::connection();
        BusProbe::followLate();
    }
    Probe::releaseDisplay();
}

void PlatformGuard::started(QWidget &window)
{
    // Qt may notice a compositor that closed on it only once its platform has started.
    if (QWindow *handle = window.windowHandle())
        handle->installEventFilter(new FirstExpose(handle));
    leaveStartUp();
}

void PlatformGuard::leaveStartUp()
{
    platformStarted();
    if (previousHandler)
        qInstallMessageHandler(&runningMessage);
    releaseStandardError(true);
}

void printLine(const QString &line)
{
    std::fputs(qUtf8Printable(QStringLiteral("tockaloo: ") + line + u'\n'), stderr);
}
} // namespace Startup
