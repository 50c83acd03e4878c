// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/signals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Startup {

namespace {
// Carries a signal out of handler context, where Qt must not be called, into the event loop: the
// handler writes to one end of this pipe, and a notifier owned by the window reads the other and
// closes it.
int signalPipe[2] = { -1, -1 };

void signalArrived(int)
{
    // write() may change errno, which the interrupted code may be about to read.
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
        // Drained whole, so signals that arrive together close the window once; the non-blocking
        // read ends the loop.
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
} // namespace Startup
