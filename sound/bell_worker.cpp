// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/bell_worker.h"

#include "sound/bell_queue.h"
#include "sound/ringer.h"

#include <alsa/asoundlib.h>
#include <pulse/mainloop.h>

#include <mutex>

namespace {

// The window's wake-up of the loop. It may still hold one after the worker has gone: the
// last owner frees the loop.
class LoopWaker final : public BellQueue::Waker
{
public:
    explicit LoopWaker(std::shared_ptr<pa_mainloop> loop)
        : m_loop(std::move(loop))
    { }
    void wake() override { pa_mainloop_wakeup(m_loop.get()); }

private:
    std::shared_ptr<pa_mainloop> m_loop;
};

// Without a sound card ALSA prints its lookup failures on standard error; a timer with no
// sound should stay quiet and fall back instead.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) { }

} // namespace

BellWorker::BellWorker(std::shared_ptr<BellQueue> queue, Bell::StreamAt streamAt)
    : m_queue(std::move(queue))
{
    // ALSA's error handler is the process's; only the workers call ALSA, each after this.
    static std::once_flag alsa;
    std::call_once(alsa, [] { snd_lib_error_set_handler(&ignoreAlsaError); });
    if (pa_mainloop *loop = pa_mainloop_new())
        m_loop.reset(loop, &pa_mainloop_free);
    if (!m_loop)
        return;
    m_ringer = std::make_unique<Ringer>(*m_queue, pa_mainloop_get_api(m_loop.get()), streamAt);
    m_queue->setWaker(std::make_shared<LoopWaker>(m_loop));
}

BellWorker::~BellWorker()
{
    m_ringer.reset();
    m_queue->setWaker(nullptr);
}

void BellWorker::run()
{
    if (!m_loop)
        return;
    while (step())
        if (wait(nextTimeout()) < 0)
            break;
}

bool BellWorker::step()
{
    const std::optional<std::deque<BellQueue::Request>> requests = m_queue->take();
    if (!requests)
        return false;
    for (const BellQueue::Request &request : *requests)
        m_ringer->take(request);
    m_ringer->check(BellQueue::Clock::now());
    return true;
}

int BellWorker::wait(int timeout)
{
    pa_mainloop *loop = m_loop.get();
    if (pa_mainloop_prepare(loop, timeout) < 0)
        return -1;
    // Preparing empties the loop's wake-up pipe: a request posted since step() took the queue
    // would otherwise wait for the next wake-up, which for Start's is the ring.
    if (m_queue->wokenSinceTake())
        pa_mainloop_wakeup(loop);
    const int ready = pa_mainloop_poll(loop);
    if (ready < 0 || pa_mainloop_dispatch(loop) < 0)
        return -1;
    m_ringer->handleFailure();
    return ready;
}

int BellWorker::nextTimeout() const
{
    return m_ringer->nextTimeout(BellQueue::Clock::now());
}

bool BellWorker::alsaPlaying() const
{
    return m_ringer && m_ringer->alsaPlaying();
}
