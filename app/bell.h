// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <memory>

class BellWorker;

// The desktop's bell. A worker thread owns the sound system and does every open, cache and
// play, so a sound server that hangs, dies or restarts never holds up the window. Each ring
// gives exactly one signal: the sound theme's "bell" through the sound server, else straight
// through ALSA, else the windowing system's bell. A ring the worker cannot start within
// FallbackDelay (it is stuck in an earlier call) takes the windowing system's bell at once
// and is dropped by the worker.
class Bell : public QObject
{
    Q_OBJECT

public:
    enum class Sound {
        SoundServer, // libcanberra's default driver
        Alsa, // libcanberra straight to ALSA
        WindowSystemBell, // QApplication::beep(): the X bell; nothing on Wayland
    };
    Q_ENUM(Sound)

    enum class Caching { CacheAtPrepare, Never };

    static constexpr int FallbackDelay = 100; // ms

    explicit Bell(Caching caching = Caching::CacheAtPrepare, QObject *parent = nullptr);
    ~Bell() override;

    // Connects to the sound system and caches the sample ahead of the ring. Returns at once.
    void prepare();
    // Returns at once; rang() follows once the signal has gone out.
    void ring();

    // Keeps the sound libraries from printing on standard error. Call before any thread
    // starts: it sets environment variables.
    static void quietSoundLibraries();

Q_SIGNALS:
    // Once for every ring, on the window's thread.
    void rang(Bell::Sound sound);

private:
    Q_DISABLE_COPY_MOVE(Bell)

    friend class BellWorker;
    void finishRing(bool heard, Sound sound);

    std::shared_ptr<BellWorker> m_worker;
    quint64 m_lastRing = 0;
};
