// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The bell's real worker, stepped on the test's thread as its own thread runs it, with the
// window's side played between its steps: what it decides where the two meet. No sound
// server runs: a ring for the server goes to a socket that accepts and never answers, as a
// hung server; otherwise to ALSA, whose default device is a file plugin writing into a pipe
// the test reads (ALSA_CONFIG_PATH).
#include "sound/bell_queue.h"
#include "sound/bell_worker.h"
#include "support/sound_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr quint64 Ring = 1;
constexpr int Patience = 10'000; // ms the test waits for what must come at once

// Reads a pipe on a thread of its own until its writer closes it. When the writer's first
// bytes arrive it calls arrived(), and only then reads: a writer with more to write than the
// pipe holds waits until then.
class PipeReader
{
public:
    template<typename Arrived>
    PipeReader(const QString &path, Arrived arrived)
        : m_thread([path = QFile::encodeName(path), arrived] {
            const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                return;
            pollfd ready { fd, POLLIN, 0 };
            if (::poll(&ready, 1, Patience) == 1) {
                arrived();
                char buffer[65536];
                while (::poll(&ready, 1, Patience) == 1 && ::read(fd, buffer, sizeof buffer) > 0) {
                }
            }
            ::close(fd);
        })
    { }
    ~PipeReader() { m_thread.join(); }

private:
    std::thread m_thread;
};

} // namespace

class TestBellWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void requestPostedWhileTheLoopPreparesWakesIt();
    void ringTakenOverWhileAlsaHoldsTheWorkerIsStopped();
    void ringCalledOffWhileTheServerIsSilentLeavesTheBook_data();
    void ringCalledOffWhileTheServerIsSilentLeavesTheBook();

private:
    // The outcomes the worker told the window, once they have arrived.
    QStringList told();

    QTemporaryDir m_folder;
    QString m_pipe;
    std::shared_ptr<BellQueue> m_queue;
    QStringList m_told;
};

void TestBellWorker::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_pipe = m_folder.filePath(QStringLiteral("device"));
    const QString config = writeAlsaPipeConfig(m_folder.path(), m_pipe);
    QVERIFY(!config.isEmpty());
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config));
    // Four seconds of bell: far more than the pipe holds, so ALSA's writes wait for the reader.
    QVERIFY(writeThemeBell(m_folder.path(), 1, 48000, 4.0));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.path()));
    Bell::quietSoundLibraries();
}

void TestBellWorker::init()
{
    qputenv("PULSE_SERVER",
            QFile::encodeName(QStringLiteral("unix:") + m_folder.filePath(QStringLiteral("none"))));
    m_queue = std::make_shared<BellQueue>();
    m_told.clear();
    m_queue->setTold([this](bool heard, Bell::Sound sound) {
        m_told << (heard ? QStringLiteral("heard ") : QStringLiteral("not heard "))
                      + QString::fromLatin1(
                          QMetaEnum::fromType<Bell::Sound>().valueToKey(int(sound)));
    });
}

QStringList TestBellWorker::told()
{
    QCoreApplication::processEvents();
    return m_told;
}

// Preparing the loop empties its wake-up pipe: a request the window posts after the worker
// took the queue and before it waits must wake it all the same, or Start's request waits for
// the ring.
void TestBellWorker::requestPostedWhileTheLoopPreparesWakesIt()
{
    BellWorker worker(m_queue, Bell::StreamAt::Prepare);
    QVERIFY(worker.step());
    m_queue->post(BellQueue::Kind::Prepare);
    QCOMPARE(worker.nextTimeout(), -1); // idle: only a wake-up ends the wait
    // Not a time limit: a loop not woken waits all of it and reports that nothing was ready.
    QVERIFY2(worker.wait(2'000'000) > 0, "the loop was not woken");
    QVERIFY(worker.step());
}

// ALSA holds the worker up in its writes until the window's watchdog has taken the ring over:
// the bell ALSA then has must stop, and the window is not told.
void TestBellWorker::ringTakenOverWhileAlsaHoldsTheWorkerIsStopped()
{
    std::atomic<bool> takenOver { false };
    {
        // The reader goes last: the worker closes the device first, as the pipe's writer.
        PipeReader reader(m_pipe, [&] { takenOver = m_queue->takeOver(Ring); });
        BellWorker worker(m_queue, Bell::StreamAt::Ring);
        m_queue->post(BellQueue::Kind::Ring, Ring);
        for (int pass = 0; m_queue->state(Ring) && pass < 100; ++pass) {
            QVERIFY(worker.step());
            if (m_queue->state(Ring))
                QVERIFY(worker.wait(100'000) >= 0);
        }
        QVERIFY2(takenOver, "ALSA's device was not opened, or the ring not taken over");
        QVERIFY2(!m_queue->state(Ring), "the ring is still in the book");
        QVERIFY2(!worker.alsaPlaying(), "ALSA plays on after the window's bell");
    }
    QCOMPARE(told(), QStringList());
}

void TestBellWorker::ringCalledOffWhileTheServerIsSilentLeavesTheBook_data()
{
    QTest::addColumn<bool>("silenced"); // else taken over
    QTest::newRow("taken over by the window") << false;
    QTest::newRow("silenced by the user") << true;
}

// The server accepts and never answers: the ring waits for it, current. Taken over or
// silenced meanwhile, it leaves the book at the worker's next pass, told to nobody.
void TestBellWorker::ringCalledOffWhileTheServerIsSilentLeavesTheBook()
{
    QFETCH(bool, silenced);
    QLocalServer hung;
    QVERIFY(hung.listen(m_folder.filePath(QStringLiteral("hung"))));
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + hung.fullServerName()));
    BellWorker worker(m_queue, Bell::StreamAt::Ring);
    m_queue->post(BellQueue::Kind::Ring, Ring);
    QVERIFY(worker.step());
    QCOMPARE(m_queue->state(Ring), RingBook::State::Started);
    QVERIFY(worker.nextTimeout() > 0); // the server's deadline
    if (silenced)
        m_queue->post(BellQueue::Kind::Silence);
    else
        QVERIFY(m_queue->takeOver(Ring));
    QVERIFY(worker.step());
    QVERIFY2(!m_queue->state(Ring), "the ring is still in the book");
    QCOMPARE(worker.nextTimeout(), -1); // no deadline left to wake for
    QCOMPARE(told(), QStringList());
}

QTEST_GUILESS_MAIN(TestBellWorker)

#include "tst_bell_worker.moc"
