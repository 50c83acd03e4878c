// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/bell.h"

#include "sound/alsa_player.h"
#include "sound/handles.h"
#include "sound/ring_book.h"
#include "sound/server_player.h"
#include "sound/sound_file.h"

#include <QApplication>
#include <QTimer>

#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> leftBehind { false };

// Without a sound card ALSA prints its lookup failures on standard error; a timer with no
// sound should stay quiet and fall back instead.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) { }

} // namespace

// Shared by the window's thread and the worker thread; the worker keeps it alive. One ring at
// a time, in order: the sound server, else ALSA, else the windowing system's bell.
class BellWorker final : private ServerPlayer::Listener
{
public:
    enum class Kind { Prepare, Ring, Silence, Quit };

    explicit BellWorker(Bell::StreamAt streamAt)
        : m_streamAt(streamAt)
    { }

    // From the window's thread.
    void post(Kind kind, quint64 ring = 0)
    {
        std::lock_guard lock(m_mutex);
        if (kind == Kind::Quit) {
            // Whatever is still queued is dropped, and nothing new starts.
            m_quit = true;
            m_queue.clear();
        } else if (!m_quit) {
            if (kind == Kind::Ring)
                m_book.post(ring);
            m_queue.push_back({ kind, ring, Clock::now() });
        }
        m_woken = true;
        if (m_loop)
            pa_mainloop_wakeup(m_loop);
    }

    // The watchdog: a ring that has not gone out yet is the window's to sound.
    bool takeOver(quint64 ring)
    {
        std::lock_guard lock(m_mutex);
        if (!m_book.takeOver(ring))
            return false;
        m_woken = true;
        if (m_loop)
            pa_mainloop_wakeup(m_loop);
        return true;
    }

    void setOwner(Bell *owner)
    {
        std::lock_guard lock(m_mutex);
        m_owner = owner;
    }

    bool waitUntilFinished(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        return m_finishedCondition.wait_for(lock, timeout, [this] { return m_finished; });
    }

    void run()
    {
        Handles::Mainloop loop(pa_mainloop_new());
        {
            std::lock_guard lock(m_mutex);
            m_loop = loop.get();
        }
        if (m_loop) {
            m_server.emplace(pa_mainloop_get_api(m_loop), m_samples,
                             static_cast<ServerPlayer::Listener &>(*this),
                             m_streamAt == Bell::StreamAt::Prepare);
            while (step()) {
                // The next deadline, or none: an idle bell never wakes.
                const int timeout = nextTimeout();
                if (pa_mainloop_prepare(m_loop, timeout) < 0)
                    break;
                // Preparing empties the loop's wake-up pipe: a request posted since step()
                // would otherwise wait for the next wake-up, which for Start's is the ring.
                if (wokenSinceStep())
                    pa_mainloop_wakeup(m_loop);
                if (pa_mainloop_poll(m_loop) < 0 || pa_mainloop_dispatch(m_loop) < 0)
                    break;
                handleFailure();
            }
        }
        // Every object of the sound libraries goes before the worker says it has finished.
        m_server.reset();
        m_alsa.stop();
        {
            std::lock_guard lock(m_mutex);
            m_loop = nullptr;
        }
        loop.reset();
        std::lock_guard lock(m_mutex);
        m_finished = true;
        m_finishedCondition.notify_all();
    }

private:
    struct Request
    {
        Kind kind;
        quint64 ring;
        Clock::time_point at;
    };
    // The ring being played.
    struct CurrentRing
    {
        quint64 id = 0;
        Clock::time_point due;
        // ServerPatience after the due time, CommittedPatience once the start is on its way.
        Clock::time_point deadline;
    };

    static constexpr int FeedInterval = 20'000; // microseconds, as the loop's timeouts are

    // Takes the queued requests and checks the current ring's deadline; false to quit.
    bool step()
    {
        std::deque<Request> requests;
        {
            std::lock_guard lock(m_mutex);
            if (m_quit)
                return false;
            requests.swap(m_queue);
            m_woken = false;
        }
        for (const Request &request : requests) {
            if (request.kind == Kind::Prepare)
                prepare();
            else if (request.kind == Kind::Silence)
                silence();
            else
                m_waiting.push_back(request);
        }
        if (m_ring.id != 0 && takenOver(m_ring.id)) {
            // The window has rung its own bell: this one must never sound.
            m_server->drop();
            endRing();
        }
        if (m_ring.id != 0 && Clock::now() >= m_ring.deadline) {
            // The server has not answered in time. Disconnected now, it drops what it had
            // not read, so its bell never follows the window's: the start request goes only
            // to a server that has just answered, and is waited for once it has gone.
            m_server->drop();
            finish(false, Bell::Sound::WindowSystemBell);
        }
        startNextRing();
        if (m_alsa.playing())
            m_alsa.feed();
        return true;
    }

    bool wokenSinceStep()
    {
        std::lock_guard lock(m_mutex);
        return m_woken;
    }

    int nextTimeout() const
    {
        // ALSA is fed as it plays.
        if (m_alsa.playing())
            return m_ring.id == 0 ? FeedInterval : std::min(FeedInterval, untilDeadline());
        if (m_ring.id == 0)
            return -1;
        return untilDeadline();
    }

    int untilDeadline() const
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(m_ring.deadline - Clock::now());
        return int(std::clamp<long long>(left.count(), 0, 1'000'000));
    }

    bool takenOver(quint64 ring)
    {
        std::lock_guard lock(m_mutex);
        const std::optional<RingBook::State> state = m_book.state(ring);
        return !state || *state == RingBook::State::TakenOver;
    }

    // Claims a ring before it sounds; false if the window has taken it.
    bool claim(quint64 ring)
    {
        std::lock_guard lock(m_mutex);
        return m_book.claim(ring);
    }

    void startNextRing()
    {
        while (m_ring.id == 0 && !m_waiting.empty()) {
            const Request request = m_waiting.front();
            m_waiting.pop_front();
            if (!claim(request.ring))
                continue;
            m_ring = { request.ring, request.at,
                       request.at + std::chrono::milliseconds(Bell::ServerPatience) };
            if (loadSamples() && m_server->connect())
                m_server->ring();
            else
                ringThroughAlsa();
        }
    }

    void prepare()
    {
        if (m_streamAt == Bell::StreamAt::Prepare && loadSamples() && m_server->connect())
            m_server->prepare();
    }

    // A bell still playing stops, whichever way it went.
    void silence()
    {
        m_server->silence();
        m_alsa.stop();
    }

    // --- ServerPlayer::Listener --------------------------------------------------------------

    // Before the request that starts the server's bell: false if the window has taken it.
    bool mayStart() override
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_book.commit(m_ring.id))
                return false;
        }
        // From here the server may play it however late it reads the request, so nothing
        // else rings until it answers, fails, or stays silent past CommittedPatience.
        m_ring.deadline = m_ring.due + std::chrono::milliseconds(Bell::CommittedPatience);
        return true;
    }

    void heard() override { finish(true, Bell::Sound::SoundServer); }

    // --- without a server ----------------------------------------------------------------

    void ringThroughAlsa()
    {
        if (!claim(m_ring.id)) {
            endRing();
            return;
        }
        const bool heard = loadSamples() && m_alsa.start(m_samples);
        finish(heard, heard ? Bell::Sound::Alsa : Bell::Sound::WindowSystemBell);
    }

    // The theme's bell, decoded on first use. False where there is none to play: no file,
    // one libsndfile cannot read, or one too long to be a bell.
    bool loadSamples()
    {
        if (!std::exchange(m_triedSamples, true)) {
            const std::string file = themeSound("bell");
            if (!file.empty())
                decode(file, m_samples);
        }
        return m_samples.frames() > 0;
    }

    void endRing()
    {
        m_ring = {};
        m_server->endRing();
    }

    // Tells the window, unless it has already rung this one itself.
    void finish(bool heard, Bell::Sound sound)
    {
        const quint64 ring = m_ring.id;
        endRing();
        std::lock_guard lock(m_mutex);
        if (!m_book.finish(ring)) {
            if (heard && sound == Bell::Sound::Alsa)
                m_alsa.stop();
            return;
        }
        if (m_owner)
            QMetaObject::invokeMethod(
                m_owner, [owner = m_owner, heard, sound] { owner->finishRing(heard, sound); },
                Qt::QueuedConnection);
    }

    // After the callbacks of one pass: a failure seen there sends the current ring on.
    void handleFailure()
    {
        if (!m_server->takeFailure())
            return;
        const bool started = m_server->started();
        m_server->drop();
        if (m_ring.id == 0)
            return;
        if (started) {
            // Lost mid-ring: no second try, which could sound twice.
            finish(false, Bell::Sound::WindowSystemBell);
            return;
        }
        ringThroughAlsa();
    }

    const Bell::StreamAt m_streamAt;
    Samples m_samples;
    bool m_triedSamples = false;
    std::optional<ServerPlayer> m_server; // made with the main loop
    AlsaPlayer m_alsa;
    CurrentRing m_ring;
    std::deque<Request> m_waiting;

    std::mutex m_mutex;
    std::condition_variable m_finishedCondition;
    std::deque<Request> m_queue;
    RingBook m_book;
    pa_mainloop *m_loop = nullptr;
    Bell *m_owner = nullptr;
    bool m_quit = false;
    bool m_finished = false;
    bool m_woken = false; // posted to or taken over since step() took the queue
};

Bell::Bell(StreamAt streamAt, QObject *parent)
    : QObject(parent)
    , m_worker(std::make_shared<BellWorker>(streamAt))
{
    m_worker->setOwner(this);
    try {
        std::thread([worker = m_worker] { worker->run(); }).detach();
    } catch (const std::system_error &error) {
        // No thread to be had (a process limit): every ring is the windowing system's bell,
        // which never blocks.
        m_worker.reset();
        const QString line = QCoreApplication::translate(
            "Bell", "warning: no thread for the sound (%1); the bell is the windowing system's");
        std::fprintf(stderr, "tockaloo: %s\n",
                     qUtf8Printable(line.arg(QString::fromLocal8Bit(error.what()))));
    }
}

Bell::~Bell()
{
    if (!m_worker)
        return;
    m_worker->setOwner(nullptr);
    m_worker->post(BellWorker::Kind::Quit);
    // The worker never waits on a server; only ALSA can hold it up. Then it is left behind,
    // and the program ends without running static destructors beside it.
    if (!m_worker->waitUntilFinished(std::chrono::milliseconds(500)))
        leftBehind = true;
}

void Bell::prepare()
{
    if (m_worker)
        m_worker->post(BellWorker::Kind::Prepare);
}

void Bell::silence()
{
    if (m_worker)
        m_worker->post(BellWorker::Kind::Silence);
}

void Bell::ring()
{
    const quint64 ring = ++m_lastRing;
    if (!m_worker) {
        QTimer::singleShot(0, this, [this] { finishRing(false, Sound::WindowSystemBell); });
        return;
    }
    m_worker->post(BellWorker::Kind::Ring, ring);
    QTimer::singleShot(FallbackDelay, this, [this, ring] {
        if (m_worker->takeOver(ring))
            finishRing(false, Sound::WindowSystemBell);
    });
}

void Bell::finishRing(bool heard, Sound sound)
{
    if (!heard) {
        sound = Sound::WindowSystemBell;
        QApplication::beep();
    }
    Q_EMIT rang(sound);
}

bool Bell::workerLeftBehind()
{
    return leftBehind;
}

void Bell::quietSoundLibraries()
{
    static std::once_flag alsa;
    std::call_once(alsa, [] { snd_lib_error_set_handler(&ignoreAlsaError); });
    // libpulse writes its errors (an unusable runtime folder, a failed mmap) to standard
    // error; sent to the journal they stay out of the terminal. A user who chose where
    // libpulse logs keeps that.
    for (const char *name : { "PULSE_LOG", "PULSE_LOG_LEVEL", "PULSE_LOG_SYSLOG",
                              "PULSE_LOG_JOURNAL", "PULSE_LOG_FILE" })
        if (qEnvironmentVariableIsSet(name))
            return;
    qputenv("PULSE_LOG_JOURNAL", "1");
}
