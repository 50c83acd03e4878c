// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/bell_worker.h"

#include "sound/bell_queue.h"
#include "sound/ringer.h"

#include <pulse/mainloop.h>

BellWorker::BellWorker(std::shared_ptr<BellQueue> queue, Bell::StreamAt streamAt)
    : m_queue(std::move(queue))
{
    if (pa_mainloop *loop = pa_mainloop_new())
        m_loop.reset(loop, &pa_mainloop_free);
    if (!m_loop)
        return;
    m_ringer = std::make_unique<Ringer>(*m_queue, pa_mainloop_get_api(m_loop.get()), streamAt);
    m_queue->setLoop(m_loop);
}

BellWorker::~BellWorker()
{
    m_ringer.reset();
    // The window may still hold the loop for a wake-up; the last owner frees it.
    m_queue->setLoop(nullptr);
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
