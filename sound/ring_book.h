// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <map>
#include <optional>

// Which of the bell's two sides sounds each ring: the worker that drives the sound system, or
// the window's watchdog, which rings the windowing system's bell when the worker is held up.
// Exactly one of them does. Plain bookkeeping with no I/O and no lock: the Bell holds its lock
// around every call.
//
//   post ──> Pending ──claim──> Started ──commit──> Committed ──finish──> (done)
//               │                  │                    ╳ takeOver, giveUp
//               └─── takeOver ─────┴──> TakenOver ──> (done: the worker drops it)
//
// Once the request that starts the sound is on its way to the server (Committed), the server
// may play it however late it reads it: nobody else may ring then, until it has answered or
// the connection has failed, or CommittedPatience has passed.
class RingBook
{
public:
    enum class State { Pending, Started, Committed, TakenOver };

    // The window asks for a ring.
    void post(quint64 ring) { m_rings[ring] = State::Pending; }
    // The worker, before it starts sounding one: false if the window has taken it over.
    bool claim(quint64 ring);
    // The worker, before it sends the request that makes the server play: false if the
    // window has taken it over meanwhile.
    bool commit(quint64 ring);
    // The window's watchdog: true if the ring is now the window's to sound.
    bool takeOver(quint64 ring);
    // The worker at the server's deadline: whether it may give up on the server and ring the
    // windowing system's bell. Not while the start request is on its way.
    bool mayGiveUp(quint64 ring) const;
    // The worker is done with a ring: true if it is the one to tell the window, false if the
    // window has rung it already.
    bool finish(quint64 ring);

    std::optional<State> state(quint64 ring) const;

private:
    std::map<quint64, State> m_rings;
};
