#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private PulseAudio for the tests: user mode, its own runtime folder, a null sink and the
// native protocol on a socket of its own, started and stopped by its process id.
class SoundServer
{
public:
    SoundServer();
    ~SoundServer();

    // Starts the server and waits until it answers and its null sink delivers sound.
    bool start();
    void stop();
    QString error() const { return m_error; }

    // What a client needs to reach this server and no other.
    QProcessEnvironment
    clientEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;
    void useInThisProcess() const;
    QString monitor() const { return QStringLiteral("tst.monitor"); }

private:
    Q_DISABLE_COPY_MOVE(SoundServer)

    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_error;
};

// Records the null sink's monitor with parec (10 ms latency) and finds bursts of sound:
// runs of 10 ms windows above -60 dBFS, apart by at least 250 ms of quiet.
class MonitorRecorder
{
public:
    explicit MonitorRecorder(const SoundServer &server);
    ~MonitorRecorder();

    bool start();
    // Where each burst starts, in milliseconds of recording, for what has arrived so far.
    QList<double> bursts();
    double recordedMilliseconds();

private:
    Q_DISABLE_COPY_MOVE(MonitorRecorder)

    void readAvailable();

    const SoundServer &m_server;
    QProcess m_parec;
    QByteArray m_samples;
};
