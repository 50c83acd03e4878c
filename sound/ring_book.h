// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <map>
#include <optional>

// Which of the bell's two sides sounds each ring: the worker that drives the sound system, or
// the window's watchdog, which rings the windowing system's bell when the worker is held up.
// At most one of them does, and none once the user has silenced the ring (Stop, Reset). Plain
// bookkeeping with no I/O and no lock: the BellQueue holds its lock around every call.
//
//   post ──> Pending ──claim──> Started ──commit──> Committed ──finish──> (done: told)
//               │                  │                    │  ╳ takeOver
//               ├─── takeOver ─────┴──> TakenOver ──────┼──> (done: the worker drops it)
//               └─── silence ──────┴────────────────────┴──> Silenced ──> (done: dropped)
//
// Once the request that starts the sound is on its way to the server (Committed), the server
// may play it however late it reads it: the window may not ring then, until the server has
// answered or the connection has failed, or CommittedPatience has passed.
class RingBook
{
public:
    enum class State { Pending, Started, Committed, TakenOver, Silenced };

    // The window asks for a ring.
    void post(quint64 ring) { m_rings[ring] = State::Pending; }
    // The worker, before it starts sounding one: false if the window has taken it over or the
    // user has silenced it (it is then out of the book).
    bool claim(quint64 ring);
    // The worker, before it sends the request that makes the server play: false if the
    // window has taken it over or the user has silenced it meanwhile.
    bool commit(quint64 ring);
    // The window's watchdog: true if the ring is now the window's to sound.
    bool takeOver(quint64 ring);
    // The user has stopped the bell: no ring still open may sound, nor be taken over.
    void silence();
    // The worker is done with a ring: true if it is the one to tell the window; false if the
    // window has rung it already or the user has silenced it, and whatever the worker started
    // for it must stop.
    bool finish(quint64 ring);

    std::optional<State> state(quint64 ring) const;

private:
    std::map<quint64, State> m_rings;
};
