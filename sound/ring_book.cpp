// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/ring_book.h"

bool RingBook::claim(quint64 ring)
{
    const auto it = m_rings.find(ring);
    // A ring taken over while still Pending is erased here, because the worker stops at this
    // refusal. One taken over after Started stays in the map until finish().
    if (it == m_rings.end() || it->second == State::TakenOver) {
        if (it != m_rings.end())
            m_rings.erase(it);
        return false;
    }
    it->second = State::Started;
    return true;
}

bool RingBook::commit(quint64 ring)
{
    const auto it = m_rings.find(ring);
    if (it == m_rings.end() || it->second != State::Started)
        return false;
    it->second = State::Committed;
    return true;
}

bool RingBook::takeOver(quint64 ring)
{
    const auto it = m_rings.find(ring);
    // Only Committed resists: Pending and Started can both be taken, and asking again for a ring
    // already TakenOver gives true again.
    if (it == m_rings.end() || it->second == State::Committed)
        return false;
    it->second = State::TakenOver;
    return true;
}

bool RingBook::mayGiveUp(quint64 ring) const
{
    const std::optional<State> now = state(ring);
    // A ring not in the book gives nullopt, which differs from Committed, so giving up is allowed.
    return now != State::Committed;
}

bool RingBook::finish(quint64 ring)
{
    const auto it = m_rings.find(ring);
    if (it == m_rings.end())
        return false;
    // Read before the erase, which invalidates the iterator.
    const bool takenOver = it->second == State::TakenOver;
    m_rings.erase(it);
    return !takenOver;
}

std::optional<RingBook::State> RingBook::state(quint64 ring) const
{
    const auto it = m_rings.find(ring);
    if (it == m_rings.end())
        return std::nullopt;
    return it->second;
}
