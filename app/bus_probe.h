// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/probe.h"

#include <QByteArray>

#include <optional>

// The session bus, probed where libdbus would find it, on a thread of its own: the window
// never waits for a slow bus.
namespace BusProbe {

struct Verdict
{
    Probe::Answer answer = Probe::Answer::Unreachable;
    // The one entry that answered, as an address libdbus opens with no name lookup and no
    // other entry to try.
    QByteArray address;
};

// The entries of the address in turn, as libdbus takes them: the first that accepts a
// connection decides, by whether it answers D-Bus's first authentication line within limit
// ms (all waits together: lookups, connections and the answer). An empty address is the
// user's bus in that runtime folder. libdbus would start a process for autolaunch: and
// unixexec:; they are not followed.
Verdict probe(const QByteArray &address, const QByteArray &runtimeDir, int limit);

// Starts probing DBUS_SESSION_BUS_ADDRESS (or the user's bus) with Probe::Limit, on a thread
// where one can be had, else here.
void start();
// The verdict, waiting at most ms for it; none while the bus is still probed.
std::optional<Verdict> verdict(int ms);
// Once Qt has started, where the window did not wait for the verdict: Qt's own bus is ruled
// out, a bus that answers later attaches through SessionBus, and one that stays silent gets
// its warning line then.
void followLate();
// At exit: whether the probe is still inside Qt's connection to the bus (static destructors
// must not run beside it).
bool abandon();

} // namespace BusProbe
