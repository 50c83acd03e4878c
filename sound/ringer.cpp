// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/ringer.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int FeedInterval = 20'000; // microseconds, as the loop's timeouts are
}

Ringer::Ringer(BellQueue &queue, pa_mainloop_api *loop, Bell::StreamAt streamAt)
    : m_queue(queue)
    , m_streamAt(streamAt)
    , m_server(loop, m_samples, *this, streamAt == Bell::StreamAt::Prepare)
{ }

// The server's connection closes with m_server: a server that reads late reads the close
// right behind a start still on its way, and drops the stream with it.
Ringer::~Ringer()
{
    m_alsa.stop();
}

void Ringer::take(const BellQueue::Request &request)
{
    switch (request.kind) {
    case BellQueue::Kind::Prepare:
        prepare();
        break;
    case BellQueue::Kind::Silence:
        silence();
        break;
    case BellQueue::Kind::Ring:
        m_waiting.push_back(request);
        break;
    }
}

void Ringer::check(Clock::time_point now)
{
    if (m_ring.id != 0 && !dropIfNotOurs() && now >= m_ring.deadline) {
        // The server has not answered in time. Disconnected now, it drops what it had not
        // read, so its bell never follows the window's: the start request goes only to a
        // server that has just answered. One that has had it and reads late reads the close
        // right behind it.
        m_server.drop();
        finish(false, Bell::Sound::WindowSystemBell);
    }
    startNextRing();
    if (m_alsa.playing())
        m_alsa.feed();
}

void Ringer::handleFailure()
{
    if (!m_server.takeFailure())
        return;
    const bool started = m_server.started();
    m_server.drop();
    if (m_ring.id == 0 || dropIfNotOurs())
        return;
    if (started) {
        // Lost mid-ring: no second try, which could sound twice.
        finish(false, Bell::Sound::WindowSystemBell);
        return;
    }
    ringThroughAlsa();
}

int Ringer::nextTimeout(Clock::time_point now) const
{
    const auto untilDeadline = [&] {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(m_ring.deadline - now);
        return int(std::clamp<long long>(left.count(), 0, 1'000'000));
    };
    // ALSA is fed as it plays.
    if (m_alsa.playing())
        return m_ring.id == 0 ? FeedInterval : std::min(FeedInterval, untilDeadline());
    if (m_ring.id == 0)
        return -1; // an idle bell never wakes
    return untilDeadline();
}

void Ringer::prepare()
{
    if (m_streamAt == Bell::StreamAt::Prepare && loadSamples() && m_server.connect())
        m_server.prepare();
}

// A bell still playing stops, whichever way it went.
void Ringer::silence()
{
    // The ring under way first: the drop of a start on its way is the next request the
    // server reads.
    if (m_ring.id != 0)
        dropIfNotOurs();
    m_server.silence();
    m_alsa.stop();
}

void Ringer::startNextRing()
{
    while (m_ring.id == 0 && !m_waiting.empty()) {
        const BellQueue::Request request = m_waiting.front();
        m_waiting.pop_front();
        if (!m_queue.claim(request.ring))
            continue;
        m_ring = { request.ring, request.at,
                   request.at + std::chrono::milliseconds(Bell::ServerPatience) };
        if (loadSamples() && m_server.connect())
            m_server.ring();
        else
            ringThroughAlsa();
    }
}

bool Ringer::dropIfNotOurs()
{
    const std::optional<RingBook::State> state = m_queue.state(m_ring.id);
    if (state == RingBook::State::Started || state == RingBook::State::Committed)
        return false;
    if (state == RingBook::State::Silenced)
        // The user has stopped the bell. Its stream goes, and with it a start on its way: a
        // server that reads late reads the drop right behind the start.
        m_server.cancel();
    else
        // The window has rung its own bell; the server, which has not had the start (the
        // window takes no committed ring), never will.
        m_server.drop();
    finish(false, Bell::Sound::WindowSystemBell);
    return true;
}

void Ringer::ringThroughAlsa()
{
    const bool heard = loadSamples() && m_alsa.start(m_samples);
    finish(heard, heard ? Bell::Sound::Alsa : Bell::Sound::WindowSystemBell);
}

// The theme's bell, decoded on first use. False where there is none to play: no file, one
// libsndfile cannot read, or one too long to be a bell.
bool Ringer::loadSamples()
{
    if (!std::exchange(m_triedSamples, true)) {
        const std::string file = themeSound("bell");
        if (!file.empty())
            decode(file, m_samples);
    }
    return m_samples.frames() > 0;
}

// Tells the window, unless it has already rung this one itself or the user silenced it.
void Ringer::finish(bool heard, Bell::Sound sound)
{
    const quint64 ring = std::exchange(m_ring, {}).id;
    m_server.endRing();
    if (m_queue.finish(ring)) {
        m_queue.tell(heard, sound);
        return;
    }
    // Taken over or silenced while ALSA held the worker up: the bell ALSA has started since
    // must not follow the window's.
    if (heard && sound == Bell::Sound::Alsa)
        m_alsa.stop();
}

// Before the request that starts the server's bell: false if the window has taken it or the
// user has silenced it (the next check() drops it).
bool Ringer::mayStart()
{
    if (!m_queue.commit(m_ring.id))
        return false;
    // From here the server may play it however late it reads the request, so nothing else
    // rings until it answers, fails, or stays silent past CommittedPatience.
    m_ring.deadline = m_ring.due + std::chrono::milliseconds(Bell::CommittedPatience);
    return true;
}

void Ringer::heard()
{
    finish(true, Bell::Sound::SoundServer);
}
