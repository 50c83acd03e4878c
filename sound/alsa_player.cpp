// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/alsa_player.h"

#include "sound/sound_file.h"

#include <cerrno>

namespace {
// Plays decoded samples through ALSA without blocking on writes: start() opens the device and
// writes the first frames, repeated feed() calls write the rest, and stop() cuts the sound off. A
// non-null m_pcm means playing. The samples are pointed to, not copied, so they must outlive
// playback.
constexpr unsigned int Latency = 100'000; // microseconds
}

bool AlsaPlayer::start(const Samples &samples)
{
    stop();
    if (samples.frames() == 0)
        return false;
    snd_pcm_t *raw = nullptr;
    if (snd_pcm_open(&raw, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    m_pcm.reset(raw);
    if (snd_pcm_set_params(raw, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                           unsigned(samples.channels), unsigned(samples.rate), 1, Latency)
        < 0) {
        m_pcm.reset();
        return false;
    }
    m_samples = &samples;
    m_frame = 0;
    // Length of the sound plus twice the latency as margin: 44100 frames at 44100 Hz give 1.2
    // seconds.
    const auto duration = std::chrono::microseconds(
        qint64(samples.frames()) * 1'000'000 / samples.rate + 2 * Latency);
    m_playedOut = std::chrono::steady_clock::now() + duration;
    if (!write() || m_frame == 0) {
        m_pcm.reset();
        return false;
    }
    return true;
}

bool AlsaPlayer::write()
{
    while (m_frame < m_samples->frames()) {
        const snd_pcm_sframes_t written = snd_pcm_writei(
            m_pcm.get(), m_samples->data.data() + m_frame * std::size_t(m_samples->channels),
            snd_pcm_uframes_t(m_samples->frames() - m_frame));
        // The device buffer is full, which is no failure: m_frame keeps the place for the next
        // feed().
        if (written == -EAGAIN)
            return true;
        if (written < 0) {
            // Recovers from an underrun or a suspend; m_frame has not moved, so the same frames
            // are tried again.
            if (snd_pcm_recover(m_pcm.get(), int(written), 1) < 0)
                return false;
            continue;
        }
        m_frame += std::size_t(written);
    }
    return true;
}

bool AlsaPlayer::feed()
{
    if (!m_pcm)
        return false;
    // What has been written plays on by itself; the device stays open until then.
    if (!write()
        || (m_frame >= m_samples->frames() && std::chrono::steady_clock::now() >= m_playedOut)) {
        m_pcm.reset();
        return false;
    }
    return true;
}

void AlsaPlayer::stop()
{
    // Discards what the device still has queued, so the sound ends at once.
    if (m_pcm)
        snd_pcm_drop(m_pcm.get());
    m_pcm.reset();
}
