// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/bell_queue.h"

#include <QCoreApplication>

#include <pulse/mainloop.h>

void BellQueue::post(Kind kind, quint64 ring)
{
    std::shared_ptr<pa_mainloop> loop;
    {
        std::lock_guard lock(m_mutex);
        if (m_quit)
            return;
        if (kind == Kind::Ring)
            m_book.post(ring);
        else if (kind == Kind::Silence)
            m_book.silence();
        m_requests.push_back({ kind, ring, Clock::now() });
        m_woken = true;
        loop = m_loop;
    }
    wake(std::move(loop));
}

bool BellQueue::takeOver(quint64 ring)
{
    std::shared_ptr<pa_mainloop> loop;
    {
        std::lock_guard lock(m_mutex);
        if (!m_book.takeOver(ring))
            return false;
        m_woken = true;
        loop = m_loop;
    }
    wake(std::move(loop));
    return true;
}

void BellQueue::quit()
{
    std::shared_ptr<pa_mainloop> loop;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_requests.clear();
        loop = m_loop;
    }
    wake(std::move(loop));
}

// The loop is kept alive by the copy taken under the lock: the worker may let go of it
// meanwhile, and the last owner frees it.
void BellQueue::wake(std::shared_ptr<pa_mainloop> loop)
{
    if (loop)
        pa_mainloop_wakeup(loop.get());
}

bool BellQueue::waitUntilFinished(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_finishedCondition.wait_for(lock, timeout, [this] { return m_finished; });
}

void BellQueue::setLoop(std::shared_ptr<pa_mainloop> loop)
{
    std::lock_guard lock(m_mutex);
    m_loop = std::move(loop);
}

std::optional<std::deque<BellQueue::Request>> BellQueue::take()
{
    std::lock_guard lock(m_mutex);
    if (m_quit)
        return std::nullopt;
    m_woken = false;
    return std::exchange(m_requests, {});
}

bool BellQueue::wokenSinceTake()
{
    std::lock_guard lock(m_mutex);
    return m_woken;
}

bool BellQueue::claim(quint64 ring)
{
    std::lock_guard lock(m_mutex);
    return m_book.claim(ring);
}

bool BellQueue::commit(quint64 ring)
{
    std::lock_guard lock(m_mutex);
    return m_book.commit(ring);
}

std::optional<RingBook::State> BellQueue::state(quint64 ring)
{
    std::lock_guard lock(m_mutex);
    return m_book.state(ring);
}

bool BellQueue::finish(quint64 ring)
{
    std::lock_guard lock(m_mutex);
    return m_book.finish(ring);
}

// The application outlives every Bell, and a worker left behind at exit ends with the
// program before the application goes (Bell::workerLeftBehind()).
void BellQueue::tell(bool heard, Bell::Sound sound)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(
        application,
        [queue = shared_from_this(), heard, sound] {
            if (queue->m_told)
                queue->m_told(heard, sound);
        },
        Qt::QueuedConnection);
}

void BellQueue::finished()
{
    std::lock_guard lock(m_mutex);
    m_finished = true;
    m_finishedCondition.notify_all();
}
