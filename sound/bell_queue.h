// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/bell.h"
#include "sound/ring_book.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// What the window's thread and the bell's worker share: the requests in order, the ring book,
// the worker's main loop to wake. One lock guards it, and no call out of this class (into the
// sound libraries, Qt or any I/O) is made under it, so neither side ever waits for the other's
// I/O. The only wait is the window's for the worker at exit, bounded by its caller.
class BellQueue : public std::enable_shared_from_this<BellQueue>
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Kind { Prepare, Ring, Silence };
    struct Request
    {
        Kind kind;
        quint64 ring;
        Clock::time_point at;
    };
    // On the window's thread: the worker's ring is over, and was heard or not.
    using Told = std::function<void(bool heard, Bell::Sound sound)>;
    // Wakes the worker's loop: the worker's sound library gives it, once the worker has a loop.
    class Waker
    {
    public:
        virtual ~Waker() = default;
        virtual void wake() = 0;
    };

    // --- the window's side ----------------------------------------------------------------

    // A Silence also silences every ring still open.
    void post(Kind kind, quint64 ring = 0);
    // The watchdog: true if the ring is now the window's to sound.
    bool takeOver(quint64 ring);
    // Whatever is still queued is dropped, and nothing new starts.
    void quit();
    // Who is told of the worker's rings. Set and read on the application's thread only.
    void setTold(Told told) { m_told = std::move(told); }
    bool waitUntilFinished(std::chrono::milliseconds timeout);

    // --- the worker's side ----------------------------------------------------------------

    // Until the first request, or the quit: false once quit. The worker loads the sound
    // libraries only then.
    bool waitForWork();
    // What post() wakes besides, or none.
    void setWaker(std::shared_ptr<Waker> waker);
    // The requests posted since the last take; none once quit.
    std::optional<std::deque<Request>> take();
    // Whether anything was posted or taken over since the last take.
    bool wokenSinceTake();
    bool claim(quint64 ring);
    bool commit(quint64 ring);
    std::optional<RingBook::State> state(quint64 ring);
    // The ring is done: true if the worker is the one to tell the window (then tell()).
    bool finish(quint64 ring);
    // Posts to the application's thread, which tells the Bell, if it is still there.
    void tell(bool heard, Bell::Sound sound);
    // Every object of the sound libraries has gone.
    void finished();

private:
    // After a change under the lock: the worker takes it at its next pass.
    void wake(std::shared_ptr<Waker> waker);

    std::mutex m_mutex;
    std::condition_variable m_workCondition;
    std::condition_variable m_finishedCondition;
    std::deque<Request> m_requests;
    RingBook m_book;
    std::shared_ptr<Waker> m_waker;
    bool m_quit = false;
    bool m_finished = false;
    bool m_woken = false; // posted to or taken over since the last take

    Told m_told; // the application's thread only
};
