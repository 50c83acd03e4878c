// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/ring_book.h"

bool RingBook::claim(quint64 ring)
{
    const auto it = m_rings.find(ring);
    if (it == m_rings.end())
        return false;
    if (it->second == State::TakenOver || it->second == State::Silenced) {
        // The worker calls no finish() for a ring refused here, so the entry must go now or stay
        // in the map.
        m_rings.erase(it);
        return false;
    }
    it->second = State::Started;
    return true;
}

bool RingBook::commit(quint64 ring)
{
    const auto it = m_rings.find(ring);
    // A ring passes once: a second commit finds Committed and is refused.
    if (it == m_rings.end() || it->second != State::Started)
        return false;
    it->second = State::Committed;
    return true;
}

bool RingBook::takeOver(quint64 ring)
{
    const auto it = m_rings.find(ring);
    if (it == m_rings.end() || (it->second != State::Pending && it->second != State::Started))
        return false;
    // The entry stays, so the worker's next claim(), state() or finish() still finds the takeover.
    it->second = State::TakenOver;
    return true;
}

void RingBook::silence()
{
    // A ring taken over keeps its state: the worker drops the connection for it, but only cancels
    // the stream for a silenced one.
    for (auto &[ring, state] : m_rings)
        if (state != State::TakenOver)
            state = State::Silenced;
}

bool RingBook::finish(quint64 ring)
{
    const auto it = m_rings.find(ring);
    if (it == m_rings.end())
        return false;
    // Read before the erase, which invalidates the iterator.
    const bool open = it->second != State::TakenOver && it->second != State::Silenced;
    m_rings.erase(it);
    return open;
}

std::optional<RingBook::State> RingBook::state(quint64 ring) const
{
    const auto it = m_rings.find(ring);
    if (it == m_rings.end())
        return std::nullopt;
    return it->second;
}
