// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// When the bell is heard: the onset of sound at a private server's null sink, measured from
// the moment the countdown's last tick was due. In each round, in turn and into one
// recording: the real window with the bell's stream made ready at Start, the same with the
// stream made at the ring, and paplay of the same sound file started at the due time (the
// baseline).
//
//   tockaloo-bench-bell pulseaudio|pipewire ROUNDS
//
// parec reads the sink's monitor in 2 ms fragments on a thread of its own, and each read is
// stamped with the monotonic clock. The monitor's samples are continuous, so sample k is put
// at the stamp of the read that came soonest after its samples, moved by the samples between.
// The sink renders up to one fragment ahead and parec delivers up to one fragment later, so
// an onset is placed within about one fragment of when the sink played it: 2 ms on
// PulseAudio; pipewire-pulse enforces larger fragments. Prints one line per variant, in
// milliseconds after the due time, and how much later than the soonest the reads arrived
// (median and worst), which shows the fragment the server used.

#include "app/main_window.h"
#include "support/sound_server.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
constexpr int Rate = SoundServer::RecordingRate;
constexpr auto CountdownLength = std::chrono::seconds(1);
const char *const SoundFile = "/usr/share/sounds/freedesktop/stereo/bell.oga";

// A program started with posix_spawn, so that its start is not held up by an event loop.
// Ended by its process id when it goes out of scope.
class Child
{
public:
    Child(const std::vector<std::string> &command, const QProcessEnvironment &environment,
          bool readOutput)
    {
        int pipeEnds[2] = { -1, -1 };
        if (readOutput && ::pipe2(pipeEnds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (readOutput)
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        std::vector<std::string> variables;
        for (const QString &variable : environment.toStringList())
            variables.push_back(variable.toStdString());
        std::vector<char *> argv, envp;
        for (const std::string &word : command)
            argv.push_back(const_cast<char *>(word.c_str()));
        for (const std::string &variable : variables)
            envp.push_back(const_cast<char *>(variable.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (readOutput) {
            ::close(pipeEnds[1]);
            m_output = pipeEnds[0];
        }
    }
    ~Child()
    {
        terminate();
        if (m_output >= 0)
            ::close(m_output);
    }

    bool started() const { return m_pid > 0; }
    int output() const { return m_output; }
    int wait()
    {
        int status = 0;
        if (m_pid > 0 && ::waitpid(m_pid, &status, 0) == m_pid)
            m_pid = -1;
        return status;
    }
    void terminate()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            wait();
        }
    }

private:
    Q_DISABLE_COPY_MOVE(Child)

    pid_t m_pid = -1;
    int m_output = -1;
};

// The monitor, recorded with every read stamped as it arrives.
class TimedRecorder
{
public:
    explicit TimedRecorder(const SoundServer &server)
        : m_parec(command(server), server.clientEnvironment(), true)
    {
        if (m_parec.started())
            m_reader = std::thread([this] { read(); });
    }
    ~TimedRecorder() { stop(); }

    // Waits until sound is flowing.
    bool waitForSamples()
    {
        return QTest::qWaitFor([this] {
            std::lock_guard lock(m_mutex);
            return m_samples.size() > Rate / 10;
        });
    }

    void stop()
    {
        m_parec.terminate();
        if (m_reader.joinable())
            m_reader.join();
    }

    // When the first sample above -60 dBFS at or after `from` was delivered to the sink.
    std::optional<Clock::time_point> onsetAfter(Clock::time_point from) const
    {
        std::lock_guard lock(m_mutex);
        const Clock::time_point zero = sampleZero();
        const double threshold = SoundServer::soundThreshold();
        const auto first = std::max<std::ptrdiff_t>(
            0, std::ptrdiff_t(Milliseconds(from - zero).count() * Rate / 1000.0));
        for (std::size_t k = std::size_t(first); k < m_samples.size(); ++k) {
            if (std::abs(int(m_samples[k])) > threshold)
                return zero + std::chrono::nanoseconds(qint64(double(k) * 1e9 / Rate));
        }
        return std::nullopt;
    }

    // How much later than the earliest each read arrived, in ms: median and worst.
    std::pair<double, double> deliverySpread() const
    {
        std::lock_guard lock(m_mutex);
        const Clock::time_point zero = sampleZero();
        std::vector<double> delays;
        for (const Read &read : m_reads)
            delays.push_back(Milliseconds(read.at - zero).count() - samplesMs(read.samples));
        if (delays.empty())
            return { 0, 0 };
        std::sort(delays.begin(), delays.end());
        return { delays[delays.size() / 2], delays.back() };
    }

private:
    Q_DISABLE_COPY_MOVE(TimedRecorder)

    struct Read
    {
        Clock::time_point at;
        std::size_t samples; // all samples so far, this read's included
    };

    static std::vector<std::string> command(const SoundServer &server)
    {
        std::vector<std::string> command { "parec" };
        for (const QString &argument : server.recorderArguments(2))
            command.push_back(argument.toStdString());
        return command;
    }
    static double samplesMs(std::size_t samples) { return double(samples) * 1000.0 / Rate; }

    // The delivery time of sample 0, from the read that came soonest after its samples.
    Clock::time_point sampleZero() const
    {
        Clock::time_point zero = Clock::time_point::max();
        for (const Read &read : m_reads) {
            const auto delivered =
                read.at - std::chrono::nanoseconds(qint64(double(read.samples) * 1e9 / Rate));
            zero = std::min(zero, delivered);
        }
        return zero;
    }

    void read()
    {
        std::vector<char> buffer(4096);
        std::string partial;
        for (;;) {
            const ssize_t got = ::read(m_parec.output(), buffer.data(), buffer.size());
            if (got <= 0)
                return;
            const Clock::time_point at = Clock::now();
            partial.append(buffer.data(), std::size_t(got));
            std::lock_guard lock(m_mutex);
            const std::size_t whole = partial.size() / 2;
            for (std::size_t k = 0; k < whole; ++k)
                m_samples.push_back(qint16(quint16(quint8(partial[2 * k]))
                                           | quint16(quint8(partial[2 * k + 1]) << 8)));
            partial.erase(0, whole * 2);
            m_reads.push_back({ at, m_samples.size() });
        }
    }

    Child m_parec;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<Read> m_reads;
};

enum class Variant { Cached, Uncached, Paplay };
constexpr Variant Variants[] = { Variant::Cached, Variant::Uncached, Variant::Paplay };

const char *name(Variant variant)
{
    switch (variant) {
    case Variant::Cached:
        return "cached";
    case Variant::Uncached:
        return "uncached";
    case Variant::Paplay:
        return "paplay";
    }
    return "";
}

// Plays one variant into the running recording and returns its due time.
std::optional<Clock::time_point> play(const SoundServer &server, Variant variant)
{
    Clock::time_point due;
    if (variant == Variant::Paplay) {
        due = Clock::now() + CountdownLength;
        std::thread player([&server, due] {
            std::this_thread::sleep_until(due);
            Child paplay({ "paplay", SoundFile }, server.clientEnvironment(), false);
            paplay.wait();
        });
        QTest::qWait(int(std::chrono::milliseconds(CountdownLength).count()) + 600);
        player.join();
        return due;
    }
    Form1 window(variant == Variant::Cached ? Bell::StreamAt::Prepare : Bell::StreamAt::Ring);
    window.show();
    window.findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(60); // one second
    QSignalSpy rang(&window.bell(), &Bell::rang);
    QTest::qWait(100);
    // Timer1 starts in the click: its last tick is due one countdown later.
    due = Clock::now() + CountdownLength;
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    if (!rang.wait(3000) || rang.first().first().value<Bell::Sound>() != Bell::Sound::SoundServer)
        return std::nullopt;
    QTest::qWait(500);
    return due;
}

struct Round
{
    std::optional<double> onsets[3]; // ms after the due time, by variant
    double spreadMedian = 0;
    double spreadWorst = 0;
};

// The three variants in the given order into one recording, so that all three onsets are
// placed by the same estimate of when the recording's samples were played: separate
// recordings would each add an error of up to a fragment of their own.
Round measure(const SoundServer &server, const int order[3])
{
    Round round;
    TimedRecorder recorder(server);
    if (!recorder.waitForSamples())
        return round;
    QTest::qWait(200); // the recording settles
    std::optional<Clock::time_point> dues[3];
    for (int i = 0; i < 3; ++i)
        dues[order[i]] = play(server, Variants[order[i]]);
    QTest::qWait(200);
    recorder.stop();
    for (int v = 0; v < 3; ++v) {
        if (!dues[v])
            continue;
        if (const auto onset = recorder.onsetAfter(*dues[v] - std::chrono::milliseconds(300)))
            round.onsets[v] = Milliseconds(*onset - *dues[v]).count();
    }
    std::tie(round.spreadMedian, round.spreadWorst) = recorder.deliverySpread();
    return round;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    Bell::quietSoundLibraries();
    QApplication app(argc, argv);
    int rounds = 0;
    const std::string_view roundsText(argc == 3 ? argv[2] : "");
    const auto [end, error] =
        std::from_chars(roundsText.data(), roundsText.data() + roundsText.size(), rounds);
    const QByteArray kind = argc == 3 ? argv[1] : "";
    if (error != std::errc() || end != roundsText.data() + roundsText.size() || rounds < 1
        || (kind != "pulseaudio" && kind != "pipewire")) {
        std::fprintf(stderr, "usage: %s pulseaudio|pipewire ROUNDS\n", argv[0]);
        return 2;
    }

    SoundServer server(kind == "pulseaudio" ? SoundServer::Kind::PulseAudio
                                            : SoundServer::Kind::PipeWire);
    if (!server.start()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(server.error()));
        return 1;
    }
    server.useInThisProcess();

    std::vector<double> onsets[3];
    std::vector<double> spreads, worstSpreads;
    int later[3] = {};
    int missing = 0;
    for (int r = 0; r < rounds; ++r) {
        // Each round starts with another variant, so that none always follows the same one.
        const int order[3] = { r % 3, (r + 1) % 3, (r + 2) % 3 };
        const Round round = measure(server, order);
        spreads.push_back(round.spreadMedian);
        worstSpreads.push_back(round.spreadWorst);
        for (int v = 0; v < 3; ++v) {
            if (round.onsets[v])
                onsets[v].push_back(*round.onsets[v]);
            else
                ++missing;
        }
        for (int v = 0; v < 2; ++v) {
            if (round.onsets[v] && round.onsets[2] && *round.onsets[v] > *round.onsets[2])
                ++later[v];
        }
        std::printf("round %d", r + 1);
        for (int v = 0; v < 3; ++v)
            std::printf(" %s=%.1f", name(Variants[v]), round.onsets[v].value_or(-1));
        std::printf("\n");
    }

    for (int v = 0; v < 3; ++v) {
        if (onsets[v].empty())
            continue;
        std::printf("%s median=%.1f min=%.1f max=%.1f later=%d rounds=%zu\n", name(Variants[v]),
                    median(onsets[v]), *std::min_element(onsets[v].begin(), onsets[v].end()),
                    *std::max_element(onsets[v].begin(), onsets[v].end()), later[v],
                    onsets[v].size());
    }
    std::printf("recorder spread=%.1f worst=%.1f missing=%d\n", median(spreads),
                *std::max_element(worstSpreads.begin(), worstSpreads.end()), missing);
    return missing == 0 ? 0 : 1;
}
