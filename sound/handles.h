// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <memory>

// The sound libraries' C handles, each freed by its owner's way of freeing it.
namespace Handles {

struct SoundFileDeleter
{
    void operator()(SNDFILE *sound) const { sf_close(sound); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileDeleter>;

struct ProplistDeleter
{
    void operator()(pa_proplist *list) const { pa_proplist_free(list); }
};
using Proplist = std::unique_ptr<pa_proplist, ProplistDeleter>;

// A context is disconnected before it goes, with nothing left to call back.
struct ContextDeleter
{
    void operator()(pa_context *context) const
    {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};
using Context = std::unique_ptr<pa_context, ContextDeleter>;

// A stream going away stops playing on the server.
struct StreamDeleter
{
    void operator()(pa_stream *stream) const
    {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY
            || pa_stream_get_state(stream) == PA_STREAM_CREATING)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }
};
using Stream = std::unique_ptr<pa_stream, StreamDeleter>;

struct MainloopDeleter
{
    void operator()(pa_mainloop *loop) const { pa_mainloop_free(loop); }
};
using Mainloop = std::unique_ptr<pa_mainloop, MainloopDeleter>;

// Closing a device stops what it still plays.
struct PcmDeleter
{
    void operator()(snd_pcm_t *pcm) const { snd_pcm_close(pcm); }
};
using Pcm = std::unique_ptr<snd_pcm_t, PcmDeleter>;

} // namespace Handles
