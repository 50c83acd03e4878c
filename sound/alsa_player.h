// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/handles.h"

#include <QtGlobal>

#include <chrono>
#include <cstddef>

struct Samples;

// The decoded bell straight to ALSA's default device, where no sound server runs. The
// device is opened non-blocking and fed from the worker's loop, so no call waits for it; the
// device converts what it cannot take as it is. (An ALSA configuration can still block in
// opening, a plugin writing to a pipe nobody reads: the Bell's watchdog is for that.)
class AlsaPlayer
{
public:
    AlsaPlayer() = default;

    // Opens the device and writes what it takes now: false where there is no device, it
    // refuses the format, or it takes nothing.
    bool start(const Samples &samples);
    // Writes on; false once the bell has played out, or the device failed.
    bool feed();
    // Stops at once.
    void stop();
    bool playing() const { return bool(m_pcm); }

private:
    Q_DISABLE_COPY_MOVE(AlsaPlayer)

    bool write();

    Handles::Pcm m_pcm;
    const Samples *m_samples = nullptr;
    std::size_t m_frame = 0;
    std::chrono::steady_clock::time_point m_playedOut;
};
