// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A private sound server for the tests and the bell benchmark: its own runtime folder, a null
// sink named "tst" and the PulseAudio native protocol on a socket of its own. Every process
// it runs is started and stopped by its process id.
class SoundServer
{
public:
    enum class Kind {
        PulseAudio, // pulseaudio in user mode
        PipeWire, // the PipeWire core, its session manager and pipewire-pulse, on a private bus
    };

    explicit SoundServer(Kind kind = Kind::PulseAudio);
    ~SoundServer();

    // The programs this kind of server needs, for a test to check first.
    static QStringList tools(Kind kind);

    // Starts the server and waits until it answers and its null sink delivers sound.
    bool start();
    // Stops every process in the order it was started: for PipeWire the core goes first, as
    // when the user's sound services are restarted, and its private bus last.
    void stop();
    QString error() const { return m_error; }
    Kind kind() const { return m_kind; }

    // Stops (SIGSTOP) or resumes the process clients talk to, as a server that hangs.
    void stall(bool stopped);
    // Also serves the native protocol on TCP at 127.0.0.1, anonymously (no shared memory and
    // no credentials cross it, so a plain byte proxy can sit in between); the port, or 0.
    quint16 listenOnTcp();
    // Mutes the desktop's alert sounds as GNOME's and Plasma's sound settings do: the
    // stream-restore entry of the event role at volume 0 and muted, written through the
    // ext-stream-restore protocol (PulseAudio gets module-stream-restore for it).
    bool muteEventSounds();

    // What a client needs to reach this server and no other.
    QProcessEnvironment
    clientEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;
    void useInThisProcess() const;
    QString monitor() const { return QStringLiteral("tst.monitor"); }

    // How the monitor is recorded: parec's arguments for 16-bit mono samples at RecordingRate,
    // delivered in fragments of the latency given.
    static constexpr int RecordingRate = 48000;
    QStringList recorderArguments(int latencyMsec) const;
    // The loudness above which a recorded sample is sound, not silence: -60 dBFS.
    static double soundThreshold();

private:
    Q_DISABLE_COPY_MOVE(SoundServer)

    QString socket() const;
    QProcess *launch(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment);
    bool startPulseAudio(const QProcessEnvironment &environment);
    bool startPipeWire(QProcessEnvironment environment);
    bool waitForAnswer();
    bool pactl(const QStringList &arguments);
    bool fail(const QString &error);

    const Kind m_kind;
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess *m_bus = nullptr; // one of m_processes
    QProcess *m_protocol = nullptr; // the one clients talk to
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
    // How long the recording was above the threshold, in all.
    double loudMilliseconds();
    double recordedMilliseconds();

private:
    Q_DISABLE_COPY_MOVE(MonitorRecorder)

    void readAvailable();
    // The 10 ms windows above the threshold, by number.
    QList<qsizetype> loudWindows();

    const SoundServer &m_server;
    QProcess m_parec;
    QByteArray m_samples;
};

// A bell of the sound theme as the user's data folder can hold one: an 880 Hz tone in a WAV
// file of that many channels, rate and length.
bool writeThemeBell(const QString &dataFolder, int channels, int rate, double seconds);

// An ALSA configuration in the folder, for ALSA_CONFIG_PATH: the default device writes raw
// samples into the pipe named, which it makes, over the device "under" names (pcm.under;
// ALSA's null device unless given, and pcm.nul is that). The file's path, or empty.
QString writeAlsaPipeConfig(const QString &folder, const QString &pipe,
                            const QByteArray &under = "{ type null }");
