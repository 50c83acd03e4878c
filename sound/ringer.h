// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/alsa_player.h"
#include "sound/bell.h"
#include "sound/bell_queue.h"
#include "sound/server_player.h"
#include "sound/sound_file.h"

#include <deque>

// The worker's rings, one at a time and in order: the sound server, else ALSA, else the
// windowing system's bell. It keeps the current ring's deadline, acts on what the window and
// the user did to it (a takeover, a silence), and falls back where the server fails or stays
// silent. Every call returns at once, except where ALSA blocks, and none is made under the
// queue's lock.
class Ringer final : private ServerPlayer::Listener
{
public:
    using Clock = BellQueue::Clock;

    Ringer(BellQueue &queue, pa_mainloop_api *loop, Bell::StreamAt streamAt);
    ~Ringer();

    // The requests of one pass, in order.
    void take(const BellQueue::Request &request);
    // After the requests, and after each pass of the main loop: the current ring as the window
    // and the time leave it, and the next one started when none is.
    void check(Clock::time_point now);
    // After the callbacks of one pass: a failure seen there sends the current ring on.
    void handleFailure();
    // When check() is next due, in microseconds from now; -1 for never.
    int nextTimeout(Clock::time_point now) const;
    bool alsaPlaying() const { return m_alsa.playing(); }

private:
    Q_DISABLE_COPY_MOVE(Ringer)

    // The ring being played.
    struct CurrentRing
    {
        quint64 id = 0;
        Clock::time_point due;
        // ServerPatience after the due time, CommittedPatience once the start is on its way.
        Clock::time_point deadline;
    };

    void prepare();
    void silence();
    void startNextRing();
    // The current ring, if the window has taken it or the user has silenced it: dropped.
    bool dropIfNotOurs();
    void ringThroughAlsa();
    bool loadSamples();
    void finish(bool heard, Bell::Sound sound);

    // ServerPlayer::Listener
    bool mayStart() override;
    void heard() override;

    BellQueue &m_queue;
    const Bell::StreamAt m_streamAt;
    Samples m_samples;
    bool m_triedSamples = false;
    ServerPlayer m_server;
    AlsaPlayer m_alsa;
    CurrentRing m_ring;
    std::deque<BellQueue::Request> m_waiting;
};
