// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/handles.h"

#include <QtGlobal>

#include <utility>
#include <vector>

struct Samples;

// The bell through the sound server (PulseAudio or pipewire-pulse), with libpulse's
// asynchronous API on the worker's main loop, so no call ever waits. The whole bell is
// written ahead into a stream held corked, played as an alarm (media role "alarm"), so muted
// or lowered desktop alert sounds do not silence it. A ring asks the server first and sends
// the request that starts the bell only when it has just answered: a server that stops
// before then never holds it, and dropping it then means it never plays it.
class ServerPlayer
{
public:
    // Told from within libpulse's callbacks, on the worker's thread.
    class Listener
    {
    public:
        // The server has answered: may the start go out? Once it has, it may play however
        // late the server reads it.
        virtual bool mayStart() = 0;
        // The server has started the bell.
        virtual void heard() = 0;

    protected:
        ~Listener() = default;
    };

    // With prepareAhead, a stream is made ready as soon as the server is, and again after
    // each ring; otherwise only when a ring asks for it.
    ServerPlayer(pa_mainloop_api *loop, const Samples &samples, Listener &listener,
                 bool prepareAhead);

    // A context that is connecting or connected, or a new one: a server restarted or started
    // late is found again. False when none can be had at once (no server runs), or the
    // server could not take the bell as it is.
    bool connect();
    // Makes the stream ready, where the server is.
    void prepare();
    // Plays the bell as soon as the stream is ready and the server has answered.
    void ring();
    // The ring is over for the worker: whatever it asked later is not for a ring any more.
    void endRing();
    // The ring is called off: a stream whose start is on its way goes, so the next request
    // the server reads after the start is the stream's deletion. The connection stays.
    void cancel();
    // Whether the request that starts the bell has gone out for this ring.
    bool started() const { return m_started; }
    // A failure seen in a callback since the last call: the connection refused or lost, a
    // stream that could not be made or failed.
    bool takeFailure() { return std::exchange(m_failed, false); }
    // What plays stops.
    void silence() { m_playing.clear(); }
    // The connection goes, and with it whatever the server had not read.
    void drop();

private:
    Q_DISABLE_COPY_MOVE(ServerPlayer)

    void makeStream();
    void askWhenArmed();

    static void contextChanged(pa_context *context, void *data);
    static void streamChanged(pa_stream *stream, void *data);
    static void answered(pa_stream *stream, int success, void *data);
    static void uncorked(pa_stream *stream, int success, void *data);
    static void drained(pa_stream *stream, int success, void *data);

    pa_mainloop_api *m_loop;
    const Samples &m_samples;
    Listener &m_listener;
    const bool m_prepareAhead;
    pa_sample_spec m_format {};
    Handles::Context m_context;
    Handles::Stream m_stream; // made ready for the next ring
    std::vector<Handles::Stream> m_playing; // rung, until drained
    bool m_armed = false; // the stream holds the whole bell
    bool m_ringing = false;
    bool m_asked = false;
    bool m_started = false;
    bool m_failed = false;
};
