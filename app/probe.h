// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

// Start-up asks the session bus and the X display whether they answer, each with a time
// limit, before Qt connects to them with none. Both probes cost a local round trip.
namespace Probe {

inline constexpr int Limit = 800; // ms, each

// Whether the session bus at that address answers D-Bus's authentication within the limit.
// True where the address is not a local socket that can be probed.
bool busAnswers(const QByteArray &address);

enum class Display {
    Answered, // and held until released: see below
    Silent, // accepted the connection, or hung before it, and said nothing in time
    Unreachable, // refused, or not there: Qt's own start-up reports it
    NotProbed, // no thread to probe with
};
// Connects to the X display in DISPLAY on a thread of its own. An answered connection is held
// until releaseDisplay(): an X server with no other client resets when its last client
// leaves, and would refuse Qt's connection meanwhile.
Display probeDisplay();
void releaseDisplay();

} // namespace Probe
