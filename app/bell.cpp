// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "bell.h"

#include "tockaloo_config.h"

#include <QApplication>
#include <QTimer>

#include <alsa/asoundlib.h>
#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Without a sound card ALSA prints its lookup failures on standard error; a timer with no
// sound should stay quiet and fall back instead.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) { }

// libcanberra loads and unloads its drivers through libltdl, whose lists are shared by the
// whole process and not thread-safe: contexts are opened and destroyed under this one lock,
// whichever Bell's worker does it. Never destroyed, as a worker left behind may still use
// it while the program exits.
std::mutex &driverLock()
{
    static auto *lock = new std::mutex;
    return *lock;
}

struct ContextDeleter
{
    void operator()(ca_context *context) const
    {
        std::lock_guard lock(driverLock());
        ca_context_destroy(context);
    }
};
using Context = std::unique_ptr<ca_context, ContextDeleter>;

// One id for every sound this program plays, so a late one can be cancelled.
constexpr uint32_t BellSoundId = 1;

Context makeContext(const char *driver)
{
    ca_context *raw = nullptr;
    if (ca_context_create(&raw) != CA_SUCCESS)
        return {};
    Context context(raw);
    if (driver && ca_context_set_driver(raw, driver) != CA_SUCCESS)
        return {};
    ca_context_change_props(raw, CA_PROP_APPLICATION_NAME, "Tockaloo", CA_PROP_APPLICATION_ID,
                            TOCKALOO_APP_ID, CA_PROP_APPLICATION_ICON_NAME, TOCKALOO_APP_ID,
                            nullptr);
    int opened = CA_SUCCESS;
    {
        std::lock_guard lock(driverLock());
        opened = ca_context_open(raw);
    }
    if (opened != CA_SUCCESS)
        return {};
    return context;
}

} // namespace

// Shared by the window's thread and the worker thread; the worker keeps it alive, so a
// worker stuck in the sound system when the window goes can be left behind safely.
class BellWorker
{
public:
    enum class Kind { Prepare, Ring, Quit };
    struct Request
    {
        Kind kind;
        quint64 ring = 0;
    };
    // Pending -> Started -> (done, erased) by the worker; Pending or Started -> TakenOver by
    // the window's watchdog. Exactly one of the two sounds each ring.
    enum class RingState { Pending, Started, TakenOver };

    explicit BellWorker(Bell::Caching caching)
        : m_caching(caching)
    { }

    void post(Request request)
    {
        {
            std::lock_guard lock(m_mutex);
            if (request.kind == Kind::Ring)
                m_rings[request.ring] = RingState::Pending;
            m_queue.push_back(request);
        }
        m_wake.notify_one();
    }

    // The watchdog: a ring that has not gone out yet is the window's to sound.
    bool takeOver(quint64 ring)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_rings.find(ring);
        if (it == m_rings.end())
            return false;
        it->second = RingState::TakenOver;
        return true;
    }

    void detachOwner()
    {
        std::lock_guard lock(m_mutex);
        m_owner = nullptr;
    }
    void setOwner(Bell *owner) { m_owner = owner; }

    bool waitUntilFinished(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        return m_finishedCondition.wait_for(lock, timeout, [this] { return m_finished; });
    }

    void run()
    {
        snd_lib_error_set_handler(&ignoreAlsaError);
        for (;;) {
            const Request request = next();
            if (request.kind == Kind::Quit)
                break;
            if (request.kind == Kind::Prepare)
                prepare();
            else
                ring(request.ring);
        }
        m_server.reset();
        m_alsa.reset();
        std::lock_guard lock(m_mutex);
        m_finished = true;
        m_finishedCondition.notify_all();
    }

private:
    Request next()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_queue.empty(); });
        const Request request = m_queue.front();
        m_queue.pop_front();
        return request;
    }

    // A fresh context after any failure: a server restarted or started late is found again.
    bool connectToServer()
    {
        if (!m_server)
            m_server = makeContext(nullptr);
        return bool(m_server);
    }

    void prepare()
    {
        if (!connectToServer())
            return;
        if (m_caching == Bell::Caching::Never)
            return;
        // Cached on every start: a server restarted since has lost the sample.
        const int result = ca_context_cache(m_server.get(), CA_PROP_EVENT_ID, "bell",
                                            CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
        if (result != CA_SUCCESS && result != CA_ERROR_NOTSUPPORTED)
            m_server.reset();
    }

    static int play(ca_context *context, bool cached)
    {
        return ca_context_play(context, BellSoundId, CA_PROP_EVENT_ID, "bell",
                               CA_PROP_EVENT_DESCRIPTION, "Countdown finished",
                               CA_PROP_CANBERRA_CACHE_CONTROL, cached ? "permanent" : "never",
                               nullptr);
    }

    // Claims the ring before each step that may block; false if the window has taken it.
    bool claim(quint64 ring)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_rings.find(ring);
        if (it == m_rings.end() || it->second == RingState::TakenOver) {
            m_rings.erase(ring);
            return false;
        }
        it->second = RingState::Started;
        return true;
    }

    void ring(quint64 ring)
    {
        const bool cached = m_caching != Bell::Caching::Never;
        bool heard = false;
        Bell::Sound sound = Bell::Sound::SoundServer;
        // The server: through the context as it is, else through a fresh one (a context can
        // outlive its server, as after a restart of PipeWire).
        if (!claim(ring))
            return;
        if (m_server && play(m_server.get(), cached) == CA_SUCCESS) {
            heard = true;
        } else {
            m_server.reset();
            if (!claim(ring))
                return;
            heard = connectToServer() && play(m_server.get(), cached) == CA_SUCCESS;
            if (!heard)
                m_server.reset();
        }
        if (!heard) {
            if (!claim(ring))
                return;
            sound = Bell::Sound::Alsa;
            m_alsa = makeContext("alsa");
            heard = m_alsa && play(m_alsa.get(), false) == CA_SUCCESS;
            if (!heard)
                m_alsa.reset();
        }
        finish(ring, heard, sound);
    }

    void finish(quint64 ring, bool heard, Bell::Sound sound)
    {
        {
            std::lock_guard lock(m_mutex);
            const auto it = m_rings.find(ring);
            const bool takenOver = it == m_rings.end() || it->second == RingState::TakenOver;
            m_rings.erase(ring);
            if (!takenOver) {
                if (m_owner)
                    QMetaObject::invokeMethod(
                        m_owner,
                        [owner = m_owner, heard, sound] { owner->finishRing(heard, sound); },
                        Qt::QueuedConnection);
                return;
            }
        }
        // Came back too late: the window has sounded its own bell, so no second signal. Not
        // under the lock: the window's watchdog must never wait for the sound system.
        if (heard) {
            ca_context *context = sound == Bell::Sound::Alsa ? m_alsa.get() : m_server.get();
            ca_context_cancel(context, BellSoundId);
        }
        m_server.reset();
    }

    const Bell::Caching m_caching;
    Context m_server;
    Context m_alsa;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finishedCondition;
    std::deque<Request> m_queue;
    std::map<quint64, RingState> m_rings;
    Bell *m_owner = nullptr;
    bool m_finished = false;
};

Bell::Bell(Caching caching, QObject *parent)
    : QObject(parent)
    , m_worker(std::make_shared<BellWorker>(caching))
{
    m_worker->setOwner(this);
    try {
        std::thread([worker = m_worker] { worker->run(); }).detach();
    } catch (const std::system_error &error) {
        // No thread to be had (a process limit): every ring is the windowing system's bell,
        // which never blocks.
        m_worker.reset();
        std::fprintf(stderr,
                     "tockaloo: warning: no thread for the sound (%s); the bell is the "
                     "windowing system's\n",
                     error.what());
    }
}

Bell::~Bell()
{
    if (!m_worker)
        return;
    m_worker->detachOwner();
    m_worker->post({ BellWorker::Kind::Quit });
    // A worker stuck in the sound system is left behind: it holds nothing of ours, and the
    // program does not wait for a call that may take half a minute to give up.
    m_worker->waitUntilFinished(std::chrono::milliseconds(FallbackDelay));
}

void Bell::prepare()
{
    if (!m_worker)
        return;
    m_worker->post({ BellWorker::Kind::Prepare });
}

void Bell::ring()
{
    const quint64 ring = ++m_lastRing;
    if (!m_worker) {
        QTimer::singleShot(0, this, [this] { finishRing(false, Sound::WindowSystemBell); });
        return;
    }
    m_worker->post({ BellWorker::Kind::Ring, ring });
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

void Bell::quietSoundLibraries()
{
    // libpulse writes its errors (an unusable runtime folder, a failed mmap) to standard
    // error; sent to the journal they stay out of the terminal. A user who chose where
    // libpulse logs keeps that.
    for (const char *name : { "PULSE_LOG", "PULSE_LOG_LEVEL", "PULSE_LOG_SYSLOG",
                              "PULSE_LOG_JOURNAL", "PULSE_LOG_FILE" })
        if (qEnvironmentVariableIsSet(name))
            return;
    qputenv("PULSE_LOG_JOURNAL", "1");
}
