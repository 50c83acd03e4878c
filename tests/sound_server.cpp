/*
 * Runs a private PulseAudio server on a socket in a temporary folder and records what its null
 * sink plays, so a test can tell when sound was heard. The server is launched and polled until it
 * answers; the recorder then runs parec in the server's client environment, gathers raw samples in
 * one buffer and scans that buffer for bursts. The server has to be up before the recorder starts,
 * and times count from the first recorded sample.
 */
#include "sound_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <csignal>

namespace {
constexpr int Rate = 48000;
// 480 samples. Rate has to match the rate parec is asked for, or every time worked out from it is
// off.
constexpr int Window = Rate / 100; // 10 ms
} // namespace

SoundServer::SoundServer() = default;

SoundServer::~SoundServer()
{
    stop();
}

QProcessEnvironment SoundServer::clientEnvironment(QProcessEnvironment base) const
{
    const QString folder = m_folder.path();
    base.insert(QStringLiteral("PULSE_SERVER"),
                QStringLiteral("unix:") + folder + QStringLiteral("/native"));
    base.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder + QStringLiteral("/runtime"));
    base.insert(QStringLiteral("PULSE_COOKIE"), folder + QStringLiteral("/cookie"));
    base.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("tst"));
    return base;
}

void SoundServer::useInThisProcess() const
{
    // An empty base leaves just the variables that lead to this server, so the rest of the
    // process's environment is not touched.
    const QProcessEnvironment client = clientEnvironment(QProcessEnvironment());
    for (const QString &name : client.keys())
        qputenv(qPrintable(name), client.value(name).toLocal8Bit());
}

bool SoundServer::start()
{
    const QString folder = m_folder.path();
    QDir(folder).mkpath(QStringLiteral("runtime"));
    QDir(folder).mkpath(QStringLiteral("home"));
    QProcessEnvironment environment = clientEnvironment();
    // The address is meant for clients. The server gets its socket from the module argument below,
    // and a home and runtime folder inside the temporary one.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("HOME"), folder + QStringLiteral("/home"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("pulseaudio"),
                   { QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                     QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=0"),
                     QStringLiteral("-L"),
                     QStringLiteral("module-null-sink sink_name=tst rate=48000 channels=2"),
                     QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + folder
                         + QStringLiteral("/native") });
    if (!m_server.waitForStarted()) {
        m_error = QStringLiteral("pulseaudio did not start");
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QProcess info;
        info.setProcessEnvironment(clientEnvironment());
        info.start(QStringLiteral("pactl"), { QStringLiteral("info") });
        if (info.waitForFinished(3000) && info.exitCode() == 0) {
            // A fresh null sink delivers nothing for about two seconds.
            QTest::qWait(2500);
            return true;
        }
        // A server that has exited will not answer any more, so the wait ends early.
        if (m_server.state() != QProcess::Running)
            break;
        QTest::qWait(50);
    }
    m_error = QStringLiteral("pulseaudio did not answer");
    stop();
    return false;
}

void SoundServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_server.processId()), SIGKILL);
    // Waiting lets QProcess notice the exit, so a second stop(), as from the destructor, returns
    // at once.
    m_server.waitForFinished(5000);
}

MonitorRecorder::MonitorRecorder(const SoundServer &server)
    : m_server(server)
{ }

MonitorRecorder::~MonitorRecorder()
{
    if (m_parec.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_parec.processId()), SIGKILL);
        m_parec.waitForFinished(5000);
    }
}

bool MonitorRecorder::start()
{
    m_parec.setProcessEnvironment(m_server.clientEnvironment());
    m_parec.setStandardErrorFile(QProcess::nullDevice());
    m_parec.start(QStringLiteral("parec"),
                  { QStringLiteral("--device=") + m_server.monitor(), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                    QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10") });
    if (!m_parec.waitForStarted())
        return false;
    // Recording has begun once the first samples arrive.
    QElapsedTimer clock;
    clock.start();
    // A wait that times out just leads to another try, until five seconds have passed.
    while (m_samples.isEmpty() && clock.elapsed() < 5000) {
        m_parec.waitForReadyRead(100);
        readAvailable();
    }
    return !m_samples.isEmpty();
}

void MonitorRecorder::readAvailable()
{
    m_samples += m_parec.readAllStandardOutput();
}

double MonitorRecorder::recordedMilliseconds()
{
    readAvailable();
    // Two bytes a sample, one channel: 96000 bytes are 48000 samples, or 1000 ms. An odd last byte
    // is left out until its other half arrives.
    return double(m_samples.size() / 2) * 1000.0 / Rate;
}

QList<double> MonitorRecorder::bursts()
{
    readAvailable();
    const auto *samples = reinterpret_cast<const qint16 *>(m_samples.constData());
    const qsizetype count = m_samples.size() / 2;
    // 32768 * 0.001 is 32.768, so a peak of 33 is loud and one of 32 is quiet.
    const double threshold = 32768.0 * std::pow(10.0, -60.0 / 20.0);
    QList<double> starts;
    // Far enough back that sound in the very first window counts as a burst.
    qsizetype lastLoud = -1000;
    // Only full windows are judged; a partial one at the end waits for a later call, which scans
    // again from the start.
    for (qsizetype window = 0; (window + 1) * Window <= count; ++window) {
        int peak = 0;
        for (qsizetype i = window * Window; i < (window + 1) * Window; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        if (peak <= threshold)
            continue;
        // Loud windows 10 and 35 belong to one burst, with 24 quiet ones between them. Windows 10
        // and 36 have 25 between them, 250 ms, so a new burst starts at 360 ms.
        if (window - lastLoud > 25)
            starts << double(window) * 10.0;
        // Moved on by every loud window, so the gap is measured from the end of the sound and a
        // long burst is not split.
        lastLoud = window;
    }
    return starts;
}
