// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <functional>

// Start-up asks the session bus, the X display and the Wayland compositor whether they
// answer, each with a time limit, before Qt and libdbus connect to them with none. Each probe
// costs a local round trip.
namespace Probe {

inline constexpr int Limit = 800; // ms, each

enum class Answer {
    Answered, // (the X display's connection is held until released: see below)
    Silent, // accepted the connection, or hung before it, and said nothing in time
    Unreachable, // refused, or not there
    NotProbed, // nothing a probe can reach (another transport, no thread to probe with)
};

// Waits for done() in slices of at most a few milliseconds each, until limit ms have been
// spent. A slice counts only as long as it was meant to take: time in which the process was
// stopped (SIGSTOP, a debugger, Ctrl+Z) does not use up the patience. wait(ms) waits at most
// that long and returns whether done.
bool waitPatiently(int limit, const std::function<bool(int ms)> &wait);

// The session bus at that address, as libdbus would find it: the entries of a list in turn,
// the first that accepts a connection decides. Where the address is empty, the user's bus
// in XDG_RUNTIME_DIR ("Unreachable" where there is none).
Answer probeBus(const QByteArray &address);

// Connects to the X display in DISPLAY on a thread of its own. An answered connection is
// held until releaseDisplay(): an X server with no other client resets when its last client
// leaves, and would refuse Qt's connection meanwhile.
Answer probeDisplay();
void releaseDisplay();

// The Wayland compositor in WAYLAND_DISPLAY: one round trip.
Answer probeWayland();

// Probes whatever the program would connect to: a silent display or compositor ends it with
// one line and status 1 (or, beside a working X display, gives way to it), a silent bus gets
// one warning and is done without.
void checkDisplayAndBus();

} // namespace Probe
