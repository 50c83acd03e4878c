// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "sound/bell.h"

#include <memory>
#include <optional>

class BellQueue;
class Ringer;
struct pa_mainloop;

// The bell's worker: libpulse's main loop, which drives the sound server asynchronously, so
// no call waits on it. run() is its thread; a test steps it instead. It takes the queue's
// requests at each pass and hands them to its Ringer. Made and destroyed on the thread that
// runs it: every object of the sound libraries goes with it.
class BellWorker
{
public:
    BellWorker(std::shared_ptr<BellQueue> queue, Bell::StreamAt streamAt);
    ~BellWorker();

    // Until the queue quits or the loop fails.
    void run();

    // One pass of run(), in two halves. step() takes the requests and acts on them and on the
    // time; false once the queue has quit.
    bool step();
    // Waits, at most timeout microseconds (-1: no limit), for the loop's next events and
    // dispatches them: the number of event sources that were ready, 0 when the time ran out
    // first, negative when the loop failed.
    int wait(int timeout);
    // The time run() waits next, in microseconds; -1 for no limit.
    int nextTimeout() const;
    bool alsaPlaying() const;

private:
    Q_DISABLE_COPY_MOVE(BellWorker)

    std::shared_ptr<BellQueue> m_queue;
    std::shared_ptr<pa_mainloop> m_loop;
    std::unique_ptr<Ringer> m_ringer;
};
