// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/bell_queue.h"

#include <QCoreApplication>

void BellQueue::post(Kind kind, quint64 ring)
{
    std::shared_ptr<Waker> waker;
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
        waker = m_waker;
    }
    wake(std::move(waker));
}

bool BellQueue::takeOver(quint64 ring)
{
    std::shared_ptr<Waker> waker;
    {
        std::lock_guard lock(m_mutex);
        if (!m_book.takeOver(ring))
            return false;
        m_woken = true;
        waker = m_waker;
    }
    wake(std::move(waker));
    return true;
}

void BellQueue::quit()
{
    std::shared_ptr<Waker> waker;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_requests.clear();
        waker = m_waker;
    }
    wake(std::move(waker));
}

// The waker, and the loop it holds, are kept alive by the copy taken under the lock: the
// worker may let go of them meanwhile, and the last owner frees them.
void BellQueue::wake(std::shared_ptr<Waker> waker)
{
    m_workCondition.notify_all();
    if (waker)
        waker->wake();
}

bool BellQueue::waitUntilFinished(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_finishedCondition.wait_for(lock, timeout, [this] { return m_finished; });
}

bool BellQueue::waitForWork()
{
    std::unique_lock lock(m_mutex);
    m_workCondition.wait(lock, [this] { return m_quit || m_woken; });
    return !m_quit;
}

void BellQueue::setWaker(std::shared_ptr<Waker> waker)
{
    std::lock_guard lock(m_mutex);
    m_waker = std::move(waker);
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
