// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "sound/bell.h"

#include "sound/bell_queue.h"
#include "sound/sound_module.h"

#include <QApplication>
#include <QLibrary>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>
#include <system_error>
#include <thread>

namespace {

std::atomic<bool> leftBehind { false };

// The worker and the sound libraries it uses (libpulse, libsndfile and its codecs, ALSA) are
// a module of their own, loaded by the worker at the first request: none of them is loaded
// at exec, nor on the window's thread. Installed, and in the build tree alike, it lies at
// the same place from the program's folder.
QString soundModulePath()
{
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(TOCKALOO_SOUND_MODULE);
}

} // namespace

Bell::Bell(StreamAt streamAt, QObject *parent)
    : QObject(parent)
    , m_queue(std::make_shared<BellQueue>())
{
    m_queue->setTold([this](bool heard, Sound sound) { finishRing(heard, sound); });
    try {
        // Named on this thread, loaded on the worker's: the name, which Qt keeps until exit,
        // stays on this thread, so ThreadSanitizer (blind to the reference counts inside
        // Debian's Qt) sees no string handed from one thread to the other.
        std::thread([queue = m_queue, streamAt,
                     module = std::make_unique<QLibrary>(soundModulePath())]() mutable {
            if (queue->waitForWork()) {
                // A module that does not load (a broken installation) leaves every ring to
                // the watchdog: the windowing system's bell.
                if (const auto run = reinterpret_cast<SoundModule::RunWorker>(
                        module->resolve(SoundModule::RunWorkerName))) {
                    run(queue, streamAt);
                } else {
                    const QString line = QCoreApplication::translate(
                        "Bell", "warning: the sound module cannot be loaded (%1); the bell is the "
                                "windowing system's");
                    std::fprintf(stderr, "tockaloo: %s\n",
                                 qUtf8Printable(line.arg(module->errorString())));
                }
            }
            // Gone before the window's thread is told: the process may end right after.
            module.reset();
            queue->finished();
        }).detach();
    } catch (const std::system_error &error) {
        // No thread to be had (a process limit): every ring is the windowing system's bell,
        // which never blocks.
        m_queue.reset();
        const QString line = QCoreApplication::translate(
            "Bell", "warning: no thread for the sound (%1); the bell is the windowing system's");
        std::fprintf(stderr, "tockaloo: %s\n",
                     qUtf8Printable(line.arg(QString::fromLocal8Bit(error.what()))));
    }
}

Bell::~Bell()
{
    if (!m_queue)
        return;
    m_queue->setTold({});
    m_queue->quit();
    // The worker never waits on a server; only ALSA can hold it up. Then it is left behind,
    // and the program ends without running static destructors beside it.
    if (!m_queue->waitUntilFinished(std::chrono::milliseconds(500)))
        leftBehind = true;
}

void Bell::prepare()
{
    if (m_queue)
        m_queue->post(BellQueue::Kind::Prepare);
}

void Bell::silence()
{
    if (m_queue)
        m_queue->post(BellQueue::Kind::Silence);
}

void Bell::ring()
{
    const quint64 ring = ++m_lastRing;
    if (!m_queue) {
        QTimer::singleShot(0, this, [this] { finishRing(false, Sound::WindowSystemBell); });
        return;
    }
    m_queue->post(BellQueue::Kind::Ring, ring);
    QTimer::singleShot(FallbackDelay, this, [this, ring] {
        if (m_queue->takeOver(ring))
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
    // libpulse writes its errors (an unusable runtime folder, a failed mmap) to standard
    // error; sent to the journal they stay out of the terminal. A user who chose where
    // libpulse logs keeps that. ALSA's the worker keeps quiet itself.
    for (const char *name : { "PULSE_LOG", "PULSE_LOG_LEVEL", "PULSE_LOG_SYSLOG",
                              "PULSE_LOG_JOURNAL", "PULSE_LOG_FILE" })
        if (qEnvironmentVariableIsSet(name))
            return;
    qputenv("PULSE_LOG_JOURNAL", "1");
}
