// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <functional>

// Start-up asks the X display, the Wayland compositor and the session bus whether they
// answer, each with a time limit, before Qt and libdbus connect to them with none. Slow is
// not dead: what answers within Limit is used. Each probe costs a local round trip; the bus
// is probed on a thread of its own, beside the rest of start-up.
namespace Probe {

inline constexpr int Limit = 5000; // ms, each
// Both a compositor and the X display beside it silent: start-up ends within this.
inline constexpr int DisplayLimit = 9900; // ms
// How long the window waits, at most, for a bus still being probed. One that answers later
// attaches when it answers, except for Qt's own accessibility, which connects once, before
// the window shows.
inline constexpr int BusGrace = 100; // ms

enum class Answer {
    Answered, // (the X display's connection is held until released: see below)
    Silent, // accepted the connection, or hung before it, and said nothing in time
    Unreachable, // refused, or not there
    NotProbed, // nothing a probe can reach (another transport, no thread to probe with)
};

// Patience spent in slices of at most a few milliseconds each, over one or several waits. A
// slice counts as long as it took, a late wake-up on a loaded machine included, except one
// that took far longer than meant: time in which the process was stopped (SIGSTOP, a
// debugger, Ctrl+Z) does not use it up. wait(ms) waits at most that long and returns whether
// done.
class Patience
{
public:
    explicit Patience(int limit)
        : m_left(limit)
    { }
    bool wait(const std::function<bool(int ms)> &wait);

private:
    int m_left;
};

// Waits for done() with a patience of its own.
bool waitPatiently(int limit, const std::function<bool(int ms)> &wait);

// Connects to the X display in DISPLAY on a thread of its own. An answered connection is
// held until releaseDisplay(): an X server with no other client resets when its last client
// leaves, and would refuse Qt's connection meanwhile.
Answer probeDisplay(int limit = Limit);
void releaseDisplay();

// The Wayland compositor in WAYLAND_DISPLAY: one round trip.
Answer probeWayland();

// Probes whatever the program would connect to, as Qt chooses it: a silent display or
// compositor ends start-up with one line and status 1 (or, beside a working X display, gives
// way to it), a silent bus gets one warning and is done without. Qt is then told the
// platform to take (platformArguments) and the bus address that answered.
void checkDisplayAndBus();

// "-platform xcb" where a compositor gave way to X, else nothing.
QList<QByteArray> platformArguments();

// Where Qt starts on a compositor that answered the probe: the X display beside it, if any,
// to give way to should the compositor fail Qt.
struct WaylandStart
{
    bool wayland = false;
    bool xBeside = false;
};
WaylandStart waylandStart();

} // namespace Probe
