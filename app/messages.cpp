// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/messages.h"

#include "app/language.h"
#include "app/probe.h"
#include "desktop/session_bus.h"

#include <QByteArrayList>
#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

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
            names << QByteArray(variable) + '=' + qgetenv(variable);
    return names.isEmpty()
               ? Language::translate("Startup", "neither DISPLAY nor WAYLAND_DISPLAY is set")
                     .toLocal8Bit()
               : names.join(", ");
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

// The one last line: two threads may notice the same end (Qt's Wayland thread and the main
// one both see a compositor go), and only the first says it. The others wait here for the
// process to end under them.
std::mutex &lastWords()
{
    static auto *lock = new std::mutex;
    return *lock;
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
    printLine(Language::translate("Startup",
                                  "cannot start a thread (%1): raise the limit on processes "
                                  "(ulimit -u) or on memory (ulimit -v)")
                  .arg(reason));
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
    lastWords().lock();
    const QByteArray held = heldText() + message.toLocal8Bit();
    releaseStandardError(false);
    if (held.contains("Could not find the Qt platform plugin"))
        printLine(Language::translate("Startup", "Qt has no platform plugin '%1' (QT_QPA_PLATFORM)")
                      .arg(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))));
    else if (message.contains(QLatin1String("platform plugin")))
        printLine(Language::translate("Startup",
                                      "cannot connect to a display (%1): start it in a graphical "
                                      "session, or under xvfb-run")
                      .arg(QString::fromLocal8Bit(displayNames())));
    else
        printLine(message.section(u'\n', 0, 0));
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
        lastWords().lock();
        printLine(Language::translate("Startup", "lost the connection to the display (%1)")
                      .arg(QString::fromLocal8Bit(displayNames())));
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

void printLine(const QString &line)
{
    std::fputs(qUtf8Printable(QStringLiteral("tockaloo: ") + line + u'\n'), stderr);
}
} // namespace Startup
