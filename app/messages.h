// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// What the program says: one line starting "tockaloo:" for everything, Qt's own start-up
// messages included.
namespace Startup {

// An argument or a variable echoed into a message, with control characters escaped: a
// newline or a terminal escape in it must not split the line or reach the terminal.
QString escaped(const QString &text);
// "DISPLAY=:1, WAYLAND_DISPLAY=wayland-0", for messages about the display.
QByteArray displayNames();

// Holds standard error while the platform starts and the window is made. A platform that
// cannot start (no display, an unreachable one, a compositor that closes or falls silent, no
// thread for Qt) ends the program with one line and status 1 instead of Qt's abort or hang,
// or gives way to the X display beside a compositor; anything else printed meanwhile is
// passed on once the window shows, and only then, so that a later failure's line is the
// only one. Qt's complaints about the runtime folder, and about a plugin it did without,
// are left out. Once running, a lost display is told in one line too.
class PlatformGuard
{
public:
    // argv: the program's own, to start again on X with.
    explicit PlatformGuard(char **argv);
    ~PlatformGuard();
    // Qt's platform has started: the bus follows.
    void platformStarted();
    // The window shows. Until the compositor has first shown it, a compositor that closes
    // on Qt is still one that failed at start-up.
    void started(QWidget &window);

private:
    void leaveStartUp();
    PlatformGuard(const PlatformGuard &) = delete;
    PlatformGuard &operator=(const PlatformGuard &) = delete;
};

// Prints "tockaloo: " and the line to standard error.
void printLine(const QString &line);

} // namespace Startup
