// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <memory>

class BellQueue;

// The end of a countdown, heard as an alarm. A worker thread owns the sound system: it drives
// the sound server through libpulse's asynchronous API, so no call of it ever blocks and a
// connection can be dropped at once. The window's thread never waits for it. Each ring gives
// one signal:
// - the sound theme's "bell" through the sound server, played as an alarm (media role
//   "alarm"), so muted or lowered desktop alert sounds do not silence it. A stream made
//   ready when the countdown starts is only started at the ring;
// - a server that stalls for up to ServerPatience plays it late by the stall. Past that the
//   connection is dropped, and the server never plays the request it had not read, so the
//   windowing system's bell rings instead, alone. The request that starts the bell goes
//   only to a server that has just answered; once sent, it is waited for (up to
//   CommittedPatience), since a server that reads it late still plays it. Past that the
//   windowing system's bell rings all the same: a bell twice is better than none. The
//   connection closes first, which a server that reads late reads right behind the start;
// - with no server at all, the bell goes straight to ALSA, else the windowing system's bell.
// Should the worker itself be held up (in ALSA), the window's thread rings the windowing
// system's bell at FallbackDelay and the worker drops the ring.
class Bell : public QObject
{
    Q_OBJECT

public:
    enum class Sound {
        SoundServer, // libpulse, as an alarm
        Alsa, // the decoded bell straight to ALSA's default device
        WindowSystemBell, // QApplication::beep(): the X bell; nothing on Wayland
    };
    Q_ENUM(Sound)

    // Whether prepare() makes the stream ready ahead of the ring, or the ring makes it.
    enum class StreamAt { Prepare, Ring };

    static constexpr int ServerPatience = 1000; // ms
    // Once the request that starts the bell has gone to the server, it is waited for this
    // long after the due time: a server that reads it late still plays it.
    static constexpr int CommittedPatience = 5000; // ms
    static constexpr int FallbackDelay = 1300; // ms, under the 1.5 s a user waits at most

    explicit Bell(StreamAt streamAt = StreamAt::Prepare, QObject *parent = nullptr);
    ~Bell() override;

    // Connects to the sound server and makes the ring's stream ready. Returns at once.
    void prepare();
    // Returns at once; rang() follows once the signal has gone out.
    void ring();
    // Stops a bell still playing (a long one in the sound theme), and calls off a ring not yet
    // heard: nothing of it sounds afterwards, and rang() does not follow. A start already on its
    // way to the server is followed by the stream's deletion. Returns at once.
    void silence();

    // Keeps the sound libraries from printing on standard error. Call before any thread
    // starts: it sets environment variables.
    static void quietSoundLibraries();
    // True when a Bell's worker was still busy when its Bell went: the program must then
    // end with _exit, never running static destructors beside it.
    static bool workerLeftBehind();

Q_SIGNALS:
    // Once for every ring that silence() did not call off, on the window's thread.
    void rang(Bell::Sound sound);

private:
    Q_DISABLE_COPY_MOVE(Bell)

    void finishRing(bool heard, Sound sound);

    std::shared_ptr<BellQueue> m_queue; // none without a worker thread
    quint64 m_lastRing = 0;
};
