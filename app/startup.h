// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

class QWidget;

// What the program does around creating its application object: its own command line,
// start-up failures told in one line, and the ways the window can end from outside.
namespace Startup {

// --help and --version print and give 0; any other argument gives a one-line error and 2.
// Without arguments, nothing: the program goes on.
std::optional<int> handleCommandLine(int argc, char *argv[]);

// What must come before any thread starts: enough file descriptors (or one line and
// status 1), sound libraries that keep quiet, a scale factor Qt can use, no waiting for a
// session bus that is not there, and a display and bus that answer, probed in time.
void prepareEnvironment();

// Holds standard error while the platform starts. A platform that cannot start (no display,
// an unreachable one) ends the program with one line and status 1 instead of Qt's abort;
// anything else it printed is passed on once it has started.
class PlatformGuard
{
public:
    PlatformGuard();
    ~PlatformGuard();
    void started();

private:
    PlatformGuard(const PlatformGuard &) = delete;
    PlatformGuard &operator=(const PlatformGuard &) = delete;
};

// One warning line when no font can draw the window's texts.
void checkFonts();

// Ends the event loop, with status 0, when another client destroys the window.
void quitWhenDestroyedFromOutside(QWidget &window);

// X11: names the window's desktop file (_GTK_APPLICATION_ID, _KDE_NET_WM_DESKTOP_FILE),
// which Qt does not, so that GNOME and KWin link it to its entry and theme icon. Call once
// the window is shown.
void nameDesktopFile(QWidget &window);

// SIGTERM, SIGINT and SIGHUP close the window, as the user closing it does: no beep, the
// notification withdrawn, the inhibitor released, the launcher cleared, status 0. The
// handler only writes a byte to a pipe the event loop watches.
void closeOnSignals(QWidget &window);

// Once the event loop has ended: SIGTERM, SIGINT and SIGHUP have their default effect again,
// so a second one ends the program at once during the waits at exit.
void restoreDefaultSignals();

// Once the window has gone: waits, at most 200 ms, until the session bus has what the
// program sent last (the notification withdrawn, the inhibitor released, the launcher
// cleared), which would otherwise be lost with the connection at exit.
void flushSessionBus();

// What main returns, once the window has gone. Where the bell's worker is still held up in
// the sound system, the program ends here with _exit: static destructors must not run
// beside it.
int leave(int status);

} // namespace Startup
