// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "support/sound_server.h"

#include "support/private_bus.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <pulse/ext-stream-restore.h>
#include <pulse/pulseaudio.h>

#include <cmath>
#include <csignal>
#include <sys/stat.h>

namespace {
// Runs a sound server of the tests' own as child processes, PulseAudio or PipeWire with its
// PulseAudio front end, and records what its null sink plays. start() gives the daemons an
// environment rooted in a temporary folder, launches them in order, waits until pactl gets an
// answer and loads the sink "tst"; clients reach it through clientEnvironment(). m_processes owns
// the children, while m_bus and m_protocol only point into it until stop() clears all three. The
// recorder needs a started server and pulls in newly arrived samples before each measurement. The
// free functions at the end write a test bell and an ALSA configuration.
constexpr int Window = SoundServer::RecordingRate / 100; // 10 ms

// The parent folders are made first, since opening a file does not create them. A short write
// counts as a failure too.
bool writeFile(const QString &path, const char *text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(text) == qint64(qstrlen(text));
}
} // namespace

SoundServer::SoundServer(Kind kind)
    : m_kind(kind)
{ }

SoundServer::~SoundServer()
{
    stop();
}

// What has to be installed for this kind: the daemons that start() launches, pactl for every
// command to the server, and parec for the recorder.
QStringList SoundServer::tools(Kind kind)
{
    if (kind == Kind::PulseAudio)
        return { QStringLiteral("pulseaudio"), QStringLiteral("pactl"), QStringLiteral("parec") };
    return { QStringLiteral("pipewire"),       QStringLiteral("wireplumber"),
             QStringLiteral("pipewire-pulse"), QStringLiteral("dbus-daemon"),
             QStringLiteral("pactl"),          QStringLiteral("parec") };
}

// One path is handed to PulseAudio's module, the other follows from the XDG_RUNTIME_DIR that
// start() sets, so a change here needs the same change there.
QString SoundServer::socket() const
{
    // pipewire-pulse listens where a user's PulseAudio would, under XDG_RUNTIME_DIR.
    return m_folder.filePath(m_kind == Kind::PulseAudio ? QStringLiteral("native")
                                                        : QStringLiteral("runtime/pulse/native"));
}

// Values already in base under these four names are replaced; the rest of base is kept.
QProcessEnvironment SoundServer::clientEnvironment(QProcessEnvironment base) const
{
    const QString folder = m_folder.path();
    base.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
    // With the runtime folder and cookie in the temporary folder too, a client leaves the user's
    // own PulseAudio files alone.
    base.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder + QStringLiteral("/client"));
    base.insert(QStringLiteral("PULSE_COOKIE"), folder + QStringLiteral("/cookie"));
    // Clients that name no sink play into the null sink; the name must match the sink_name in
    // start().
    base.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("tst"));
    return base;
}

// Headerless mono 16-bit samples, as the recorder counts two bytes to a sample and looks for no
// header.
QStringList SoundServer::recorderArguments(int latencyMsec) const
{
    return { QStringLiteral("--device=") + monitor(),
             QStringLiteral("--raw"),
             QStringLiteral("--format=s16le"),
             QStringLiteral("--rate=%1").arg(RecordingRate),
             QStringLiteral("--channels=1"),
             QStringLiteral("--latency-msec=%1").arg(latencyMsec) };
}

double SoundServer::soundThreshold()
{
    // 32768 * 10^-3 is 32.768, so a peak of 33 counts as sound and one of 32 does not.
    return 32768.0 * std::pow(10.0, -60.0 / 20.0);
}

void SoundServer::useInThisProcess() const
{
    // Starting from an empty environment leaves just the four client variables to set. libpulse
    // reads them when a context is created, so this has to come before that.
    const QProcessEnvironment client = clientEnvironment(QProcessEnvironment());
    for (const QString &name : client.keys())
        qputenv(qPrintable(name), client.value(name).toLocal8Bit());
}

// The result belongs to m_processes and stays valid until stop(): the list holds pointers, so its
// growth moves no process. Null means that fail() has already set the error and stopped the other
// processes.
QProcess *SoundServer::launch(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    // What the servers say is kept for an error message; the tests' own output stays clean.
    process->setStandardErrorFile(m_folder.filePath(program + QStringLiteral(".log")),
                                  QIODevice::Append);
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        fail(program + QStringLiteral(" did not start"));
        return nullptr;
    }
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

// Always returns false, so that callers can return its result directly. It also stops the whole
// server, so no half-started one is left behind.
bool SoundServer::fail(const QString &error)
{
    m_error = error;
    // The last words of every server process, which say why.
    for (const QFileInfo &log :
         QDir(m_folder.path()).entryInfoList({ QStringLiteral("*.log") }, QDir::Files)) {
        QFile file(log.filePath());
        if (file.open(QIODevice::ReadOnly))
            m_error += QStringLiteral("; ") + log.fileName() + QStringLiteral(": ")
                       + QString::fromLocal8Bit(file.readAll().right(300)).simplified();
    }
    stop();
    return false;
}

// True only for a normal exit with code 0 within three seconds. A missing pactl, a refused command
// and a stalled server all give false.
bool SoundServer::pactl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("pactl"), arguments);
    return process.waitForFinished(3000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

bool SoundServer::start()
{
    m_error.clear();
    const QString folder = m_folder.path();
    QDir(folder).mkpath(QStringLiteral("runtime"));
    QDir(folder).mkpath(QStringLiteral("home"));
    // A runtime folder is to be open to its owner alone, and the sound daemons may refuse one that
    // is not.
    QFile::setPermissions(folder + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The machine's environment is kept for PATH and the like, but whatever could lead the daemons
    // to the desktop's sound server, bus, display or settings is taken out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         { "PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_COOKIE", "PULSE_SINK", "PIPEWIRE_REMOTE",
           "PIPEWIRE_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME",
           "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("HOME"), folder + QStringLiteral("/home"));
    // The error is already set and the processes are stopped when either of these returns false.
    if (!(m_kind == Kind::PulseAudio ? startPulseAudio(environment) : startPipeWire(environment)))
        return false;
    if (!pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                 QStringLiteral("sink_name=tst"), QStringLiteral("rate=48000"),
                 QStringLiteral("channels=2") }))
        return fail(QStringLiteral("the null sink could not be loaded"));
    // A fresh null sink delivers nothing for about two seconds.
    QTest::qWait(2500);
    return true;
}

// With -n no default configuration is read, so the socket module is the only one loaded. Without
// daemonizing, the child's process id stays the server's, which stall() and stop() need for their
// signals.
bool SoundServer::startPulseAudio(const QProcessEnvironment &environment)
{
    m_protocol = launch(
        QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
          QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
          QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=0"),
          QStringLiteral("-L"),
          QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket() },
        environment);
    if (!m_protocol)
        return false;
    // fail() returns false, so the whole is true only when the server answered.
    return waitForAnswer() || fail(QStringLiteral("pulseaudio did not answer"));
}

// The environment is a copy, because the bus address is added to it for the daemons that follow.
// Each daemon needs the one before it: the bus, then pipewire, then the session manager and the
// PulseAudio front end.
bool SoundServer::startPipeWire(QProcessEnvironment environment)
{
    // The session manager wants a session bus; this one is the server's alone.
    const QString bus = m_folder.filePath(QStringLiteral("bus"));
    m_bus =
        launch(QStringLiteral("dbus-daemon"),
               privateBusArguments() + QStringList { QStringLiteral("--address=unix:path=") + bus },
               environment);
    if (!m_bus)
        return false;
    // A started process need not be listening yet; the socket's file shows that it is.
    if (!QTest::qWaitFor([&bus] { return QFileInfo::exists(bus); }, 5000))
        return fail(QStringLiteral("dbus-daemon did not listen"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + bus);

    // WirePlumber's bluetooth monitor asks logind for the seat and, with no logind (a
    // container, a chroot), disconnects. The test server has no bluetooth: 0.4 reads Lua,
    // 0.5 SPA-JSON, each from its own folder.
    const QDir config(m_folder.filePath(QStringLiteral("home/.config/wireplumber")));
    // Both files must be there before wireplumber starts. They are found through HOME, as start()
    // removes XDG_CONFIG_HOME.
    if (!writeFile(config.filePath(QStringLiteral("bluetooth.lua.d/80-tockaloo-off.lua")),
                   "bluez_monitor.enabled = false\n")
        || !writeFile(config.filePath(QStringLiteral("wireplumber.conf.d/80-tockaloo-off.conf")),
                      "wireplumber.profiles = { main = { monitor.bluez = disabled\n"
                      "  monitor.bluez-midi = disabled } }\n"))
        return fail(QStringLiteral("the WirePlumber configuration could not be written"));

    if (!launch(QStringLiteral("pipewire"), {}, environment))
        return false;
    const QString core = m_folder.filePath(QStringLiteral("runtime/pipewire-0"));
    // A socket left from an earlier run would end this wait too early, which is why stop() removes
    // the runtime folder.
    if (!QTest::qWaitFor([&core] { return QFileInfo::exists(core); }, 5000))
        return fail(QStringLiteral("pipewire did not listen"));
    if (!launch(QStringLiteral("wireplumber"), {}, environment))
        return false;
    m_protocol = launch(QStringLiteral("pipewire-pulse"), {}, environment);
    if (!m_protocol)
        return false;
    return waitForAnswer() || fail(QStringLiteral("pipewire-pulse did not answer"));
}

// The ten seconds are checked only between attempts, and one attempt may take three, so a stalled
// server can hold this for about thirteen.
bool SoundServer::waitForAnswer()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (pactl({ QStringLiteral("info") }))
            return true;
        // Once a daemon has died no answer is to be expected, so the wait ends early and the
        // caller reports the logs.
        for (const auto &process : m_processes) {
            if (process->state() != QProcess::Running)
                return false;
        }
        QTest::qWait(50);
    }
    return false;
}

void SoundServer::stop()
{
    // A process held by stall() would not act on SIGTERM until continued, so SIGCONT goes first.
    // One that still runs after three seconds is killed.
    auto terminate = [](QProcess &process) {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process.processId()), SIGCONT);
        ::kill(pid_t(process.processId()), SIGTERM);
        if (!process.waitForFinished(3000)) {
            ::kill(pid_t(process.processId()), SIGKILL);
            process.waitForFinished(3000);
        }
    };
    // In the order they started, but the bus they share goes last.
    for (const auto &process : m_processes) {
        if (process.get() != m_bus)
            terminate(*process);
    }
    if (m_bus)
        terminate(*m_bus);
    // The borrowed pointers go before their owner is cleared, so a later stall() finds null and
    // does nothing.
    m_bus = nullptr;
    m_protocol = nullptr;
    m_processes.clear();
    // The next start begins with no runtime state of this one's.
    QDir(m_folder.filePath(QStringLiteral("runtime"))).removeRecursively();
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

// False when parec cannot start or delivers nothing within five seconds. The server must be
// running, with its sink loaded.
bool MonitorRecorder::start()
{
    m_parec.setProcessEnvironment(m_server.clientEnvironment());
    m_parec.setStandardErrorFile(QProcess::nullDevice());
    m_parec.start(QStringLiteral("parec"), m_server.recorderArguments(10));
    if (!m_parec.waitForStarted())
        return false;
    // Recording has begun once the first samples arrive.
    QElapsedTimer clock;
    clock.start();
    while (m_samples.isEmpty() && clock.elapsed() < 5000) {
        m_parec.waitForReadyRead(100);
        readAvailable();
    }
    return !m_samples.isEmpty();
}

// Samples are only ever appended, so a window keeps its index and its time from one call to the
// next.
void MonitorRecorder::readAvailable()
{
    m_samples += m_parec.readAllStandardOutput();
}

double MonitorRecorder::recordedMilliseconds()
{
    readAvailable();
    // Two bytes make a sample, so RecordingRate * 2 bytes are 1000 ms. An odd last byte waits for
    // its other half.
    return double(m_samples.size() / 2) * 1000.0 / SoundServer::RecordingRate;
}

// Indexes of the 10 ms windows whose peak is above the threshold. A last window that is not yet
// full is left for a later call.
QList<qsizetype> MonitorRecorder::loudWindows()
{
    readAvailable();
    const auto *samples = reinterpret_cast<const qint16 *>(m_samples.constData());
    const qsizetype count = m_samples.size() / 2;
    const double threshold = SoundServer::soundThreshold();
    QList<qsizetype> loud;
    for (qsizetype window = 0; (window + 1) * Window <= count; ++window) {
        int peak = 0;
        // Samples are widened to int before abs(), so -32768 gives 32768 and does not overflow.
        for (qsizetype i = window * Window; i < (window + 1) * Window; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        if (peak > threshold)
            loud << window;
    }
    return loud;
}

QList<double> MonitorRecorder::bursts()
{
    QList<double> starts;
    // Far enough back that a loud window 0 still starts a burst.
    qsizetype lastLoud = -1000;
    for (const qsizetype window : loudWindows()) {
        // Loud windows 10, 11, 36 and 62 give bursts at 100 and 620 ms: 36 is 25 after 11 and
        // continues the first, 62 is 26 after 36, with 25 quiet windows (250 ms) between.
        if (window - lastLoud > 25)
            starts << double(window) * 10.0;
        lastLoud = window;
    }
    return starts;
}

// The sum of the loud windows alone; quiet gaps within or between bursts do not count.
double MonitorRecorder::loudMilliseconds()
{
    return double(loudWindows().size()) * 10.0;
}

// A stopped process keeps its sockets open, so clients see a server that is silent, not gone. With
// PipeWire only pipewire-pulse is held.
void SoundServer::stall(bool stopped)
{
    // The process id of a QProcess that is not running is 0, and kill() with 0 would signal the
    // tests' own process group.
    if (m_protocol && m_protocol->state() == QProcess::Running)
        ::kill(pid_t(m_protocol->processId()), stopped ? SIGSTOP : SIGCONT);
}

// Tries the ports 24713 to 24812 and returns the first on which the module loads. 0 means none
// did; the server keeps running and error() is not set.
quint16 SoundServer::listenOnTcp()
{
    for (quint16 port = 24713; port < 24813; ++port)
        if (pactl({ QStringLiteral("load-module"), QStringLiteral("module-native-protocol-tcp"),
                    QStringLiteral("port=%1").arg(port), QStringLiteral("listen=127.0.0.1"),
                    QStringLiteral("auth-anonymous=1") }))
            return port;
    return 0;
}

namespace {

// Shared by the callbacks and the loop in muteEventSounds(), on whose stack it lives. done ends
// the wait whatever the outcome; ok is set only by the server's confirmation.
struct MuteRequest
{
    pa_mainloop *loop;
    bool done = false;
    bool ok = false;
};

void muteWritten(pa_context *, int success, void *data)
{
    auto *request = static_cast<MuteRequest *>(data);
    request->ok = success;
    request->done = true;
}

void muteContextChanged(pa_context *context, void *data)
{
    auto *request = static_cast<MuteRequest *>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        pa_ext_stream_restore_info entry {};
        // The stream-restore entry for streams with the media role "event". ServerPlayer's streams
        // have the role "alarm", so this entry does not cover them.
        entry.name = "sink-input-by-media-role:event";
        // The channel map and the volume must have the same number of channels, here one.
        pa_channel_map_init_mono(&entry.channel_map);
        pa_cvolume_set(&entry.volume, 1, PA_VOLUME_MUTED);
        entry.mute = 1;
        // An entry of the same name is replaced and others stay; the second 1 applies the change
        // at once to streams that already play.
        if (pa_operation *operation = pa_ext_stream_restore_write(
                context, PA_UPDATE_REPLACE, &entry, 1, 1, &muteWritten, request))
            pa_operation_unref(operation);
        else
            request->done = true;
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // Failed or terminated: ok stays false, and the wait ends without running into its
        // timeout.
        request->done = true;
    }
}

} // namespace

// PulseAudio was started without its default modules, so the one that keeps volumes per role is
// loaded here. A failure stops the server.
bool SoundServer::muteEventSounds()
{
    if (m_kind == Kind::PulseAudio
        && !pactl({ QStringLiteral("load-module"), QStringLiteral("module-stream-restore"),
                    QStringLiteral("restore_device=false") }))
        return fail(QStringLiteral("module-stream-restore could not be loaded"));
    // A client of its own, as a desktop's sound settings are.
    MuteRequest request { pa_mainloop_new() };
    pa_context *context =
        pa_context_new(pa_mainloop_get_api(request.loop), "tockaloo-test-sound-settings");
    pa_context_set_state_callback(context, &muteContextChanged, &request);
    // The address is given outright, so this works whether or not useInThisProcess() was called.
    const QByteArray server = "unix:" + socket().toLocal8Bit();
    if (pa_context_connect(context, server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        request.done = true;
    QElapsedTimer clock;
    clock.start();
    while (!request.done && clock.elapsed() < 5000) {
        // Does not block, so Qt's events are handled in between and the five-second limit holds.
        pa_mainloop_iterate(request.loop, 0, nullptr);
        QTest::qWait(5);
    }
    // Disconnecting changes the context's state, which would call muteContextChanged() again, so
    // the callback goes first. The context is released before the loop it runs on.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(request.loop);
    return request.ok || fail(QStringLiteral("the event role could not be muted"));
}

// Writes a 16-bit PCM WAV file where a freedesktop sound theme in dataFolder keeps its bell. False
// when the folder or the file cannot be written.
bool writeThemeBell(const QString &dataFolder, int channels, int rate, double seconds)
{
    const QString folder = dataFolder + QStringLiteral("/sounds/freedesktop/stereo");
    if (!QDir().mkpath(folder))
        return false;
    // Half a second at 44100 Hz is 22050 frames, in stereo 22050 * 2 * 2 = 88200 bytes.
    const auto frames = quint32(seconds * rate);
    const quint32 bytes = frames * quint32(channels) * 2;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    // The casts set how many bytes each field takes: chunk size, PCM format, channels, rate, bytes
    // per second, bytes per frame and bits per sample.
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate)
        << quint32(rate * channels * 2) << quint16(channels * 2) << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    for (quint32 frame = 0; frame < frames; ++frame) {
        // An 880 Hz tone with a peak of 8000, about -12 dBFS and so far above soundThreshold().
        // Every channel gets the same sample.
        const auto sample = qint16(8000 * std::sin(2 * M_PI * 880 * frame / rate));
        for (int channel = 0; channel < channels; ++channel)
            out << sample;
    }
    QFile file(folder + QStringLiteral("/bell.wav"));
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// Returns the configuration's path, or an empty string on failure. The pipe must not exist yet, or
// mkfifo() fails.
QString writeAlsaPipeConfig(const QString &folder, const QString &pipe, const QByteArray &under)
{
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
        return {};
    QFile config(folder + QStringLiteral("/asound.conf"));
    // The default device copies its raw samples into the pipe and passes them on to "under", whose
    // definition the caller supplies; that may refer to "nul" as a device that discards sound.
    const QByteArray text = "pcm.!default { type file slave.pcm \"under\" file \"" + pipe.toUtf8()
                            + "\" format \"raw\" }\npcm.under " + under
                            + "\npcm.nul { type null }\n";
    if (!config.open(QIODevice::WriteOnly) || config.write(text) != text.size())
        return {};
    return config.fileName();
}
