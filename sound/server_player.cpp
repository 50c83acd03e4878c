// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/server_player.h"

#include "base/config.h"
#include "sound/sound_file.h"

#include <algorithm>
#include <utility>

ServerPlayer::ServerPlayer(pa_mainloop_api *loop, const Samples &samples, Listener &listener,
                           bool prepareAhead)
    : m_loop(loop)
    , m_samples(samples)
    , m_listener(listener)
    , m_prepareAhead(prepareAhead)
{ }

bool ServerPlayer::connect()
{
    if (m_context) {
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context.get())))
            return true;
        drop();
    }
    m_format = { PA_SAMPLE_S16NE, uint32_t(m_samples.rate), uint8_t(m_samples.channels) };
    if (m_samples.frames() == 0 || !pa_sample_spec_valid(&m_format))
        return false;
    Handles::Proplist properties(pa_proplist_new());
    pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_NAME, "Tockaloo");
    pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_ID, TOCKALOO_APP_ID);
    pa_proplist_sets(properties.get(), PA_PROP_APPLICATION_ICON_NAME, TOCKALOO_APP_ID);
    m_context.reset(pa_context_new_with_proplist(m_loop, "Tockaloo", properties.get()));
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context.get(), &ServerPlayer::contextChanged, this);
    if (pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        m_context.reset();
        return false;
    }
    return true;
}

void ServerPlayer::prepare()
{
    if (!m_stream)
        makeStream();
}

void ServerPlayer::ring()
{
    m_ringing = true;
    m_asked = m_started = false;
    if (!m_stream)
        makeStream();
    askWhenArmed();
}

void ServerPlayer::endRing()
{
    m_ringing = false;
}

void ServerPlayer::cancel()
{
    m_ringing = false;
    if (!m_started || !m_stream)
        return;
    m_stream.reset();
    m_armed = false;
    if (m_prepareAhead)
        makeStream();
}

void ServerPlayer::drop()
{
    m_playing.clear();
    m_stream.reset();
    m_armed = false;
    m_context.reset();
}

void ServerPlayer::contextChanged(pa_context *context, void *data)
{
    auto *self = static_cast<ServerPlayer *>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        if (!self->m_stream && (self->m_ringing || self->m_prepareAhead))
            self->makeStream();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // Refused or lost: a ring waiting for it goes on at once.
        self->m_failed = true;
    }
}

// A stream of the whole bell, written ahead and held corked until the ring.
void ServerPlayer::makeStream()
{
    if (!m_context || pa_context_get_state(m_context.get()) != PA_CONTEXT_READY)
        return;
    Handles::Proplist properties(pa_proplist_new());
    pa_proplist_sets(properties.get(), PA_PROP_MEDIA_ROLE, "alarm");
    pa_proplist_sets(properties.get(), PA_PROP_MEDIA_NAME, "Countdown finished");
    pa_proplist_sets(properties.get(), PA_PROP_EVENT_ID, "bell");
    pa_proplist_sets(properties.get(), PA_PROP_EVENT_DESCRIPTION, "Countdown finished");
    m_stream.reset(pa_stream_new_with_proplist(m_context.get(), "Countdown finished", &m_format,
                                               nullptr, properties.get()));
    m_armed = false;
    if (!m_stream) {
        // A format the server cannot take: a ring waiting for it goes on at once.
        m_failed = true;
        return;
    }
    pa_stream_set_state_callback(m_stream.get(), &ServerPlayer::streamChanged, this);
    const auto bytes = uint32_t(m_samples.bytes());
    pa_buffer_attr attributes { uint32_t(-1), bytes, bytes, uint32_t(-1), uint32_t(-1) };
    if (pa_stream_connect_playback(m_stream.get(), nullptr, &attributes, PA_STREAM_START_CORKED,
                                   nullptr, nullptr)
        < 0)
        m_stream.reset();
}

void ServerPlayer::streamChanged(pa_stream *stream, void *data)
{
    auto *self = static_cast<ServerPlayer *>(data);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) {
        if (pa_stream_write(stream, self->m_samples.data.data(), self->m_samples.bytes(), nullptr,
                            0, PA_SEEK_RELATIVE)
            < 0) {
            // A stream without the bell can never play it: a ring waiting for it goes on.
            self->m_failed = true;
            return;
        }
        self->m_armed = true;
        self->askWhenArmed();
    } else if (state == PA_STREAM_FAILED) {
        self->m_failed = true;
    }
}

// The request that makes the bell heard goes only to a server that has just answered:
// one that stops first never holds it, and so can never play it after the window's bell. A
// server that stalls for longer than a round trip only delays the answer.
void ServerPlayer::askWhenArmed()
{
    if (!m_ringing || m_asked || !m_armed || !m_stream)
        return;
    m_asked = true;
    if (pa_operation *operation =
            pa_stream_update_timing_info(m_stream.get(), &ServerPlayer::answered, this))
        pa_operation_unref(operation);
    else
        m_failed = true;
}

void ServerPlayer::answered(pa_stream *stream, int success, void *data)
{
    auto *self = static_cast<ServerPlayer *>(data);
    if (!self->m_ringing || self->m_stream.get() != stream || self->m_started)
        return;
    if (!success) {
        self->m_failed = true;
        return;
    }
    // Taken over meanwhile: the worker drops the server, which never hears of this ring.
    if (!self->m_listener.mayStart())
        return;
    self->m_started = true;
    if (pa_operation *operation = pa_stream_cork(stream, 0, &ServerPlayer::uncorked, self))
        pa_operation_unref(operation);
    else
        self->m_failed = true;
}

void ServerPlayer::uncorked(pa_stream *stream, int success, void *data)
{
    auto *self = static_cast<ServerPlayer *>(data);
    if (!self->m_ringing || self->m_stream.get() != stream)
        return;
    if (!success) {
        self->m_failed = true;
        return;
    }
    // Playing: the ring is heard. The stream plays on until drained, and the next ring gets
    // a fresh one, made ready now.
    self->m_playing.push_back(std::move(self->m_stream));
    self->m_armed = false;
    if (pa_operation *operation = pa_stream_drain(stream, &ServerPlayer::drained, self))
        pa_operation_unref(operation);
    self->m_listener.heard();
    if (self->m_prepareAhead)
        self->makeStream();
}

void ServerPlayer::drained(pa_stream *stream, int, void *data)
{
    auto *self = static_cast<ServerPlayer *>(data);
    std::erase_if(self->m_playing,
                  [stream](const Handles::Stream &playing) { return playing.get() == stream; });
}
