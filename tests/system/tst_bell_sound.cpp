// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The bell on real sound servers: a private PulseAudio whose null sink's monitor is recorded
// (and a private PipeWire for its restart), a server that accepts and never answers, and the
// window on a headless Wayland compositor.
// Cases that need the real event loop's exit run in a child process (this same program,
// run again by startChild).
#include "app/environment.h"
#include "app/signals.h"
#include "base/config.h"
#include "support/sound_server.h"
#include "support/test_support.h"
#include "support/x_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <csignal>
#include <unistd.h>

using namespace TestSupport;

namespace {

QByteArray soundName(Bell::Sound sound)
{
    return QMetaEnum::fromType<Bell::Sound>().valueToKey(int(sound));
}

// Milliseconds on the clock every process of the machine shares.
qint64 sharedClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The child side: the real window counts down with the real timer, and says what happened.
int runChild(int argc, char *argv[], const QByteArray &scenario)
{
    Startup::prepareEnvironment(); // as the program does: no bus is looked for where none runs
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TOCKALOO_APP_ID));
    Form1 window;
    window.show();
    QElapsedTimer clock;
    clock.start();
    auto ms = [&clock] { return QByteArray::number(clock.elapsed()); };
    say("platform " + QGuiApplication::platformName().toLatin1());

    // The longest the event loop went without taking an event.
    qint64 lastProbe = 0, longestGap = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - lastProbe);
        lastProbe = clock.elapsed();
    });
    probe.start(10);

    // Three seconds against the hung server, one elsewhere.
    control<QSlider>(window, "Slider1")->setValue(scenario == "hung" ? 180 : 60);
    auto *startStop = control<QPushButton>(window, "Command2");
    QObject::connect(window.findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout,
                     [&] { say("tick " + ms()); });
    // The user ends the ring 0.7 s after zero: Reset, or SIGTERM as the program takes it.
    Startup::closeOnSignals(window);
    QObject::connect(&window, &Form1::dinged, [&] {
        say("zero " + QByteArray::number(sharedClock()));
        if (scenario.endsWith(" reset"))
            QTimer::singleShot(700, &window, [&] {
                say("reset " + ms());
                control<QPushButton>(window, "Command3")->click();
                // Called off, the ring gives no rang(): on until a late server has read all.
                QTimer::singleShot(4000, &window, &QWidget::close);
            });
        else if (scenario.endsWith(" sigterm"))
            QTimer::singleShot(700, &window, [&] {
                say("sigterm " + ms());
                ::kill(::getpid(), SIGTERM);
            });
    });
    QObject::connect(&window.bell(), &Bell::rang, [&](Bell::Sound sound) {
        say("rang " + soundName(sound) + ' ' + ms());
        QTimer::singleShot(300, &window, [&] {
            say("gap " + QByteArray::number(longestGap));
            say("closing " + ms());
            window.close();
        });
    });
    QTimer::singleShot(300, &window, [&] {
        say("start " + ms());
        startStop->click();
        say("caption " + startStop->text().toLatin1() + ' ' + ms());
    });
    return app.exec();
}

// "word value" lines of a child's output, by word.
QMap<QByteArray, QList<qint64>> parse(const QByteArray &output, QMap<QByteArray, QByteArray> *text)
{
    QMap<QByteArray, QList<qint64>> values;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 2)
            continue;
        (*text)[words.first()] += words.mid(1, words.size() - 2).join(' ');
        values[words.first()] << words.last().toLongLong();
    }
    return values;
}

// A TCP proxy between the program and the sound server. Armed, it lets the client's next
// request through; once the server has sent anything after it, it holds the client's later
// writes and its close back, in order: on a slow link each by the delay, from a server that
// reads late all until the delay has passed since that answer, and then at once.
class DelayingProxy : public QObject
{
public:
    enum class Link { Slow, ReadsLate };

    explicit DelayingProxy(quint16 upstream)
        : m_upstream(upstream)
    {
        connect(&m_listener, &QTcpServer::newConnection, this, &DelayingProxy::accept);
        m_release.setInterval(5);
        connect(&m_release, &QTimer::timeout, this, &DelayingProxy::release);
    }
    bool listen() { return m_listener.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_listener.serverPort(); }
    void arm(int delay, Link link = Link::Slow)
    {
        m_delay = delay;
        m_link = link;
        m_armed = true;
    }
    // All the client has sent. The bell's samples, written once its stream is ready, are
    // kilobytes; every other request is a few hundred bytes.
    qint64 clientBytes() const { return m_clientBytes; }

private:
    struct Held
    {
        qint64 at;
        QByteArray bytes;
        bool close = false;
    };
    struct Connection
    {
        QTcpSocket *client;
        QTcpSocket *server;
        QList<Held> held;
    };

    void accept()
    {
        while (QTcpSocket *client = m_listener.nextPendingConnection()) {
            auto *server = new QTcpSocket(this);
            auto &connection = m_connections.emplace_back(
                std::make_unique<Connection>(Connection { client, server, {} }));
            Connection *l = connection.get();
            server->connectToHost(QHostAddress::LocalHost, m_upstream);
            connect(client, &QTcpSocket::readyRead, this, [this, l] { forward(l, false); });
            connect(server, &QTcpSocket::readyRead, this, [this, l] {
                l->client->write(l->server->readAll());
                if (m_asked && !m_delaying) {
                    m_delaying = true;
                    m_answeredAt = m_clock.elapsed();
                }
            });
            connect(client, &QTcpSocket::disconnected, this, [this, l] { forward(l, true); });
            connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        }
    }

    // What the client has written, and then its close.
    void forward(Connection *connection, bool closed)
    {
        const QByteArray bytes = connection->client->readAll();
        m_clientBytes += bytes.size();
        if (m_delaying || !connection->held.isEmpty()) {
            const qint64 at = m_link == Link::Slow
                                  ? m_clock.elapsed() + m_delay
                                  : std::max(m_clock.elapsed(), m_answeredAt + m_delay);
            connection->held.append({ at, bytes, closed });
            m_release.start();
            return;
        }
        connection->server->write(bytes);
        m_asked = m_armed;
        if (closed)
            connection->server->disconnectFromHost();
    }

    void release()
    {
        for (const auto &connection : m_connections) {
            while (!connection->held.isEmpty()
                   && connection->held.first().at <= m_clock.elapsed()) {
                const Held held = connection->held.takeFirst();
                connection->server->write(held.bytes);
                if (held.close)
                    connection->server->disconnectFromHost();
            }
        }
    }

    quint16 m_upstream;
    QTcpServer m_listener;
    std::vector<std::unique_ptr<Connection>> m_connections;
    QTimer m_release;
    QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    qint64 m_clientBytes = 0;
    qint64 m_answeredAt = 0;
    int m_delay = 0;
    Link m_link = Link::Slow;
    bool m_armed = false;
    bool m_asked = false;
    bool m_delaying = false;
};

} // namespace

Q_DECLARE_METATYPE(DelayingProxy::Link)

class TestBellSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void endOfACountdownIsOneBurst();
    void startWithNoTimeLeftIsOneBurst();
    void heardAgainAfterTheServerRestarts_data();
    void heardAgainAfterTheServerRestarts();
    void noServerFallsBackOnceAndFindsOneStartedLater();
    void hungServerLeavesTheWindowResponsive();
    void heardWhereAlertSoundsAreMuted_data();
    void heardWhereAlertSoundsAreMuted();
    void oneSignalWhenTheServerStalls_data();
    void oneSignalWhenTheServerStalls();
    void oneSignalWhenTheStartReachesTheServerLate_data();
    void oneSignalWhenTheStartReachesTheServerLate();
    void waylandWindowRingsNatively();
    void bellsOfManyWindowsAtOnce();
    void themeBellsOfEveryShape_data();
    void themeBellsOfEveryShape();
    void resetSilencesALongBell();
    void noServerRingsThroughAlsa();

private:
    // Runs one ring of the window, with Start pressed at the time given, and waits for it.
    void ringAndRecord(int sliderPosition, QList<double> *bursts, QList<Bell::Sound> *sounds);
    // Presses Start with nothing set and hears one burst, rung through the sound server.
    void hearOneRing(const SoundServer &server, QPushButton *startStop, QSignalSpy &rang);
    // Starts the server and hears the window's second ring.
    void startServerAndHearTheSecondRing(SoundServer &server, QPushButton *startStop,
                                         QSignalSpy &rang);

    SoundServer m_server;
};

void TestBellSound::initTestCase()
{
    TOCKALOO_REQUIRE_TOOLS(SoundServer::tools(SoundServer::Kind::PulseAudio));
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    // Before any Bell: libpulse reads these when its context is made.
    m_server.useInThisProcess();
}

void TestBellSound::ringAndRecord(int sliderPosition, QList<double> *bursts,
                                  QList<Bell::Sound> *sounds)
{
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MonitorRecorder recorder(m_server);
    QVERIFY(recorder.start());
    QSignalSpy rang(&window.bell(), &Bell::rang);

    control<QSlider>(window, "Slider1")->setValue(sliderPosition);
    QTest::qWait(300); // quiet before Start, and nothing from moving the slider
    const double startedAt = recorder.recordedMilliseconds();
    control<QPushButton>(window, "Command2")->click();
    QVERIFY(rang.wait(3000));
    QTest::qWait(700); // the sound lasts 0.14 s; nothing may follow it
    for (const QList<QVariant> &ring : rang)
        *sounds << ring.first().value<Bell::Sound>();
    for (double at : recorder.bursts())
        *bursts << at - startedAt;
}

void TestBellSound::endOfACountdownIsOneBurst()
{
    QList<double> bursts;
    QList<Bell::Sound> sounds;
    ringAndRecord(60, &bursts, &sounds); // one second, on the real timer
    QCOMPARE(sounds, QList<Bell::Sound>({ Bell::Sound::SoundServer }));
    QCOMPARE(bursts.size(), 1);
    QVERIFY2(bursts.first() > 900 && bursts.first() < 1300, qPrintable(QString::number(bursts[0])));
}

void TestBellSound::startWithNoTimeLeftIsOneBurst()
{
    QList<double> bursts;
    QList<Bell::Sound> sounds;
    ringAndRecord(0, &bursts, &sounds);
    QCOMPARE(sounds, QList<Bell::Sound>({ Bell::Sound::SoundServer }));
    QCOMPARE(bursts.size(), 1);
    QVERIFY2(bursts.first() < 300, qPrintable(QString::number(bursts[0])));
}

void TestBellSound::hearOneRing(const SoundServer &server, QPushButton *startStop, QSignalSpy &rang)
{
    MonitorRecorder recorder(server);
    QVERIFY(recorder.start());
    startStop->click();
    QVERIFY(rang.wait(3000));
    QTest::qWait(700);
    QCOMPARE(rang.last().first().value<Bell::Sound>(), Bell::Sound::SoundServer);
    QCOMPARE(recorder.bursts().size(), 1);
}

void TestBellSound::startServerAndHearTheSecondRing(SoundServer &server, QPushButton *startStop,
                                                    QSignalSpy &rang)
{
    QVERIFY2(server.start(), qPrintable(server.error()));
    hearOneRing(server, startStop, rang);
    QCOMPARE(rang.count(), 2);
}

void TestBellSound::heardAgainAfterTheServerRestarts_data()
{
    QTest::addColumn<SoundServer::Kind>("kind");
    QTest::newRow("PulseAudio") << SoundServer::Kind::PulseAudio;
    // The core stops before pipewire-pulse: the old connection then fails with "Invalid state".
    QTest::newRow("PipeWire, core first") << SoundServer::Kind::PipeWire;
}

void TestBellSound::heardAgainAfterTheServerRestarts()
{
    QFETCH(SoundServer::Kind, kind);
    SoundServer pipeWire(SoundServer::Kind::PipeWire);
    SoundServer &server = kind == SoundServer::Kind::PulseAudio ? m_server : pipeWire;
    const auto backToPulseAudio = qScopeGuard([this] { m_server.useInThisProcess(); });
    if (kind == SoundServer::Kind::PipeWire) {
        TOCKALOO_REQUIRE_TOOLS(SoundServer::tools(kind));
        QVERIFY2(server.start(), qPrintable(server.error()));
        server.useInThisProcess();
    }

    Form1 window;
    window.show();
    QSignalSpy rang(&window.bell(), &Bell::rang);
    auto *startStop = control<QPushButton>(window, "Command2");
    hearOneRing(server, startStop, rang);
    if (QTest::currentTestFailed())
        return;

    server.stop();
    startServerAndHearTheSecondRing(server, startStop, rang);
}

void TestBellSound::noServerFallsBackOnceAndFindsOneStartedLater()
{
    m_server.stop();
    Form1 window;
    window.show();
    QSignalSpy rang(&window.bell(), &Bell::rang);
    auto *startStop = control<QPushButton>(window, "Command2");
    QElapsedTimer clock;
    clock.start();
    startStop->click();
    QVERIFY(rang.wait(3000));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(500);
    QCOMPARE(rang.count(), 1);
    QVERIFY(rang.first().first().value<Bell::Sound>() != Bell::Sound::SoundServer);

    startServerAndHearTheSecondRing(m_server, startStop, rang);
}

void TestBellSound::hungServerLeavesTheWindowResponsive()
{
    // A server that accepts the connection and never answers: libpulse waits half a minute.
    QTemporaryDir folder;
    QLocalServer hung;
    QVERIFY(hung.listen(folder.filePath(QStringLiteral("hung"))));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:") + folder.filePath(QStringLiteral("hung")));

    QElapsedTimer clock;
    clock.start();
    startChild(child, QStringLiteral("hung"), environment);
    QVERIFY(child.waitForFinished(20000));
    const qint64 lifetime = clock.elapsed();
    const QByteArray output = child.readAllStandardOutput();
    QMap<QByteArray, QByteArray> words;
    const auto values = parse(output, &words);

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Start shows Stop at once; ticks a period apart; the end on time, with one signal.
    QCOMPARE(words.value("caption"), QByteArray("Stop"));
    const qint64 started = values.value("start").value(0);
    QVERIFY2(values.value("caption").value(0) - started < 200, output.constData());
    const QList<qint64> ticks = values.value("tick");
    QCOMPARE(ticks.size(), 3);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(qAbs(ticks[k] - started - 1000 * (k + 1)) < 200, output.constData());
    QCOMPARE(values.value("rang").size(), 1);
    QCOMPARE(words.value("rang"), QByteArray("WindowSystemBell"));
    QVERIFY2(values.value("rang").value(0) - ticks.last() < 200 + Bell::FallbackDelay,
             output.constData());
    QVERIFY2(values.value("gap").value(0) < 200, output.constData());
    // Closing ends the program at once, though the worker is still stuck in the server.
    const qint64 closing = values.value("closing").value(0);
    QVERIFY2(
        lifetime - closing < 1500,
        qPrintable(QStringLiteral("closed at %1 ms, exited at %2 ms").arg(closing).arg(lifetime)));
}

void TestBellSound::heardWhereAlertSoundsAreMuted_data()
{
    QTest::addColumn<SoundServer::Kind>("kind");
    QTest::newRow("PulseAudio") << SoundServer::Kind::PulseAudio;
    QTest::newRow("pipewire-pulse") << SoundServer::Kind::PipeWire;
}

// The desktop's alert sounds at volume 0 and muted: an event sound is silent, the bell is
// not, since it plays as an alarm.
void TestBellSound::heardWhereAlertSoundsAreMuted()
{
    QFETCH(SoundServer::Kind, kind);
    TOCKALOO_REQUIRE_TOOLS(SoundServer::tools(kind) + QStringList { QStringLiteral("paplay") });
    SoundServer server(kind);
    QVERIFY2(server.start(), qPrintable(server.error()));
    const auto backToTheSharedServer = qScopeGuard([this] { m_server.useInThisProcess(); });
    server.useInThisProcess();
    QVERIFY2(server.muteEventSounds(), qPrintable(server.error()));

    MonitorRecorder recorder(server);
    QVERIFY(recorder.start());
    QProcess event;
    event.setProcessEnvironment(server.clientEnvironment());
    event.start(QStringLiteral("paplay"),
                { QStringLiteral("--property=media.role=event"),
                  QStringLiteral("/usr/share/sounds/freedesktop/stereo/bell.oga") });
    QVERIFY(event.waitForFinished(5000));
    QCOMPARE(event.exitCode(), 0);
    QTest::qWait(500);
    QCOMPARE(recorder.bursts().size(), 0); // the mute is real

    Form1 window;
    window.show();
    QSignalSpy rang(&window.bell(), &Bell::rang);
    control<QPushButton>(window, "Command2")->click();
    QVERIFY(rang.wait(3000));
    QTest::qWait(700);
    QCOMPARE(rang.first().first().value<Bell::Sound>(), Bell::Sound::SoundServer);
    QCOMPARE(recorder.bursts().size(), 1);
}

void TestBellSound::oneSignalWhenTheServerStalls_data()
{
    QTest::addColumn<SoundServer::Kind>("kind");
    QTest::addColumn<int>("stall"); // ms, from 100 ms before the ring is due
    QTest::addColumn<int>("bursts");
    QTest::addColumn<int>("windowSystemBells");
    for (const auto &[kind, name] :
         { std::pair { SoundServer::Kind::PulseAudio, "PulseAudio" },
           std::pair { SoundServer::Kind::PipeWire, "pipewire-pulse" } }) {
        // Late by the stall, and nothing else.
        QTest::addRow("%s, 300 ms", name) << kind << 400 << 1 << 0;
        // The windowing system's bell within 1.5 s, and nothing once the server resumes.
        QTest::addRow("%s, 5 s", name) << kind << 5000 << 0 << 1;
    }
}

// The real window on a private X server, its ring's server stopped with SIGSTOP: the bursts
// at the null sink and the X bells seen by another client add up to one signal.
void TestBellSound::oneSignalWhenTheServerStalls()
{
    QFETCH(SoundServer::Kind, kind);
    QFETCH(int, stall);
    QFETCH(int, bursts);
    QFETCH(int, windowSystemBells);
    TOCKALOO_REQUIRE_TOOLS(SoundServer::tools(kind) + QStringList { QStringLiteral("Xvfb") });
    SoundServer pipeWire(SoundServer::Kind::PipeWire);
    SoundServer &server = kind == SoundServer::Kind::PulseAudio ? m_server : pipeWire;
    if (kind == SoundServer::Kind::PipeWire)
        QVERIFY2(server.start(), qPrintable(server.error()));
    PrivateXServer display;
    QVERIFY(display.start());
    XBellCounter bells(display.display());
    QVERIFY(bells.isValid());
    MonitorRecorder recorder(server);
    QVERIFY(recorder.start());

    QProcess child;
    QProcessEnvironment environment = server.clientEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display.display());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    startChild(child, QStringLiteral("stall"), environment);
    QVERIFY(child.waitForStarted());
    QByteArray output;
    while (!output.contains("\nstart ") && child.waitForReadyRead(10000))
        output += child.readAllStandardOutput();
    QVERIFY2(output.contains("\nstart "), output.constData());
    const qint64 due = bells.elapsed() + 1000;
    const auto resume = qScopeGuard([&server] { server.stall(false); });
    QTest::qWait(900);
    server.stall(true);
    QTest::qWait(stall);
    server.stall(false);
    // It may have ended while the server was stopped.
    const bool finished = child.state() == QProcess::NotRunning || child.waitForFinished(10000);
    output += child.readAllStandardOutput();
    QVERIFY2(finished, output.constData());
    QTest::qWait(1500); // whatever the server still had

    const QList<qint64> rung = bells.bells();
    QVERIFY2(recorder.bursts().size() == bursts && rung.size() == windowSystemBells,
             qPrintable(QStringLiteral("%1 bursts, X bells at %2 ms after the due time; %3")
                            .arg(recorder.bursts().size())
                            .arg([&] {
                                QStringList times;
                                for (qint64 at : rung)
                                    times << QString::number(at - due);
                                return times.join(u',');
                            }())
                            .arg(QString::fromLatin1(output))));
    for (qint64 at : rung)
        QVERIFY2(at - due < 1500, qPrintable(QString::number(at - due)));
    QCOMPARE(child.exitCode(), 0);
}

void TestBellSound::oneSignalWhenTheStartReachesTheServerLate_data()
{
    QTest::addColumn<SoundServer::Kind>("kind");
    QTest::addColumn<DelayingProxy::Link>("link");
    QTest::addColumn<int>("delay"); // ms, for every write of the program's after the answer
    QTest::addColumn<QString>("end"); // how the user ends the ring, 0.7 s after zero
    QTest::addColumn<QString>("bell"); // from the server: "whole", late by the delay, or "cut"
    QTest::addColumn<bool>("windowSystemBell"); // at CommittedPatience
    using Link = DelayingProxy::Link;
    const auto pulseAudio = SoundServer::Kind::PulseAudio;
    // Late by the delay, and nothing else.
    for (int delay : { 500, 1500, 3000 })
        QTest::addRow("%d ms", delay) << pulseAudio << Link::Slow << delay << ""
                                      << "whole" << false;
    // Past CommittedPatience the windowing system's bell rings: a bell twice is better than
    // none. A link that slow brings the connection's close too late to stop the server's.
    QTest::newRow("slow link, 6 s") << pulseAudio << Link::Slow << 6000 << ""
                                    << "whole" << true;
    // A server that reads late reads the drop (the close, or the stream's deletion for Reset)
    // together with the start: PulseAudio lets one mixing block out (10 ms here), PipeWire
    // nothing.
    for (const auto &[kind, name] :
         { std::pair { pulseAudio, "PulseAudio" },
           std::pair { SoundServer::Kind::PipeWire, "pipewire-pulse" } }) {
        for (int delay : { 6000, 8000 })
            if (kind == pulseAudio || delay == 6000)
                QTest::addRow("%s reads late, %d s", name, delay / 1000)
                    << kind << Link::ReadsLate << delay << ""
                    << "cut" << true;
        for (const char *end : { "reset", "sigterm" })
            if (kind == pulseAudio || qstrcmp(end, "reset") == 0)
                QTest::addRow("%s reads late, 3 s, %s", name, end)
                    << kind << Link::ReadsLate << 3000 << end << "cut" << false;
    }
}

// The server answers the ring's timing query at once, but the request that starts the bell
// reaches it late, through a proxy: a slow link, or a server that reads late. The bell from
// the server, at the null sink, and the X bells seen by another client, from zero.
void TestBellSound::oneSignalWhenTheStartReachesTheServerLate()
{
    QFETCH(SoundServer::Kind, kind);
    QFETCH(DelayingProxy::Link, link);
    QFETCH(int, delay);
    QFETCH(QString, end);
    QFETCH(QString, bell);
    QFETCH(bool, windowSystemBell);
    TOCKALOO_REQUIRE_TOOLS(SoundServer::tools(kind) + QStringList { QStringLiteral("Xvfb") });
    SoundServer pipeWire(SoundServer::Kind::PipeWire);
    SoundServer &server = kind == SoundServer::Kind::PulseAudio ? m_server : pipeWire;
    if (kind == SoundServer::Kind::PipeWire)
        QVERIFY2(server.start(), qPrintable(server.error()));
    const quint16 upstream = server.listenOnTcp();
    QVERIFY(upstream);
    DelayingProxy proxy(upstream);
    QVERIFY(proxy.listen());
    PrivateXServer display;
    QVERIFY(display.start());
    XBellCounter bells(display.display());
    QVERIFY(bells.isValid());
    MonitorRecorder recorder(server);
    QVERIFY(recorder.start());

    QProcess child;
    QProcessEnvironment environment = server.clientEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("tcp:127.0.0.1:%1").arg(proxy.port()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display.display());
    startChild(child, QStringList { QStringLiteral("late start"), end }.join(u' ').trimmed(),
               environment);
    QVERIFY(child.waitForStarted());
    // The proxy works in this event loop: nothing here may block it.
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).contains("\nstart "), 10000);
    // Armed once the bell's stream is ready, as Start makes it, well before the end a second
    // after Start: the program's next request is then the ring's timing query.
    QTRY_VERIFY2_WITH_TIMEOUT(proxy.clientBytes() >= 8192,
                              "the bell's stream was not made ready at Start", 700);
    proxy.arm(delay, link);
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 20000);
    output += child.readAllStandardOutput();
    QMap<QByteArray, QByteArray> words;
    const auto values = parse(output, &words);
    QVERIFY2(values.contains("zero"), output.constData());
    // Times from zero: the X bells on their counter's clock, the recording on its own.
    const qint64 zero = values.value("zero").value(0) - (sharedClock() - bells.elapsed());
    // Whatever the server still had.
    QTRY_VERIFY_WITH_TIMEOUT(bells.elapsed() > zero + delay + 1500, delay + 3000);
    const double recordingAt = double(bells.elapsed()) - recorder.recordedMilliseconds();
    QStringList heard;
    const QList<double> bursts = recorder.bursts();
    for (double at : bursts)
        heard << QStringLiteral("a burst at +%1 ms").arg(qRound(recordingAt + at - double(zero)));
    const double loud = recorder.loudMilliseconds();
    heard << QStringLiteral("loud for %1 ms").arg(qRound(loud));
    const QList<qint64> rung = bells.bells();
    for (qint64 at : rung)
        heard << QStringLiteral("an X bell at +%1 ms").arg(at - zero);
    const QString what =
        heard.join(QStringLiteral(", ")) + QStringLiteral("; ") + QString::fromLatin1(output);
    qInfo("heard: %s", qPrintable(heard.join(QStringLiteral(", "))));

    if (bell == u"whole") {
        // The bell.oga sound is loud for 110 to 140 ms.
        QVERIFY2(bursts.size() == 1 && loud >= 100, qPrintable(what));
        const double at = recordingAt + bursts.first() - double(zero);
        QVERIFY2(at >= delay - 100 && at < delay + 500, qPrintable(what));
    } else {
        QVERIFY2(bursts.size() <= 1 && loud <= 30, qPrintable(what));
    }
    QVERIFY2(rung.size() == (windowSystemBell ? 1 : 0), qPrintable(what));
    for (qint64 at : rung)
        QVERIFY2(at - zero >= Bell::CommittedPatience - 100
                     && at - zero < Bell::CommittedPatience + 500,
                 qPrintable(what));
    // Reset calls the ring off, and SIGTERM ends the program: neither tells of a ring.
    const QByteArray rang = windowSystemBell ? "WindowSystemBell"
                            : end.isEmpty()  ? "SoundServer"
                                             : "";
    QCOMPARE(words.value("rang"), rang);
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
}

void TestBellSound::waylandWindowRingsNatively()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("weston"));
    HeadlessWeston weston;
    QVERIFY2(weston.start(), "weston did not start");

    MonitorRecorder recorder(m_server);
    QVERIFY(recorder.start());
    QProcess child;
    QProcessEnvironment environment = m_server.clientEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.socket());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston.runtime());
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    environment.remove(QStringLiteral("DISPLAY"));
    // Under AddressSanitizer, the Wayland platform plugin's and Mesa's own allocations at
    // exit are not this program's leaks; memory errors still fail.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    startChild(child, QStringLiteral("wayland"), environment);
    // The event loop keeps reading the recording meanwhile.
    const bool finished =
        QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, 20000);
    weston.stop();
    QVERIFY(finished);

    const QByteArray output = child.readAllStandardOutput();
    const QByteArray protocol = child.readAllStandardError();
    QVERIFY2(child.exitCode() == 0, protocol.right(3000).constData());
    QVERIFY2(output.contains("platform wayland"), output.constData());
    QVERIFY2(protocol.contains("set_app_id(\"" TOCKALOO_APP_ID "\")"), "no app id was set");
    QVERIFY2(output.contains("rang SoundServer"), output.constData());
    QCOMPARE(recorder.bursts().size(), 1);
}

void TestBellSound::themeBellsOfEveryShape_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("heard"); // through the server, through ALSA or not at all
    QTest::newRow("stereo") << 2 << 44100 << 0.2 << "server";
    // No default channel map for eight: mixed down, and heard.
    QTest::newRow("8 channels") << 8 << 48000 << 0.2 << "server";
    // What no server takes goes to ALSA at once, which converts it where it has a device (or
    // the sound server behind its default one), else the windowing system's bell.
    QTest::newRow("a rate above any server's") << 1 << 1536000 << 0.2 << "not the server";
    // No bell: the windowing system's, at once, and nothing that plays for 12 s.
    QTest::newRow("longer than 10 s") << 1 << 8000 << 12.0 << "nowhere";
}

// The theme's bell as the user's data folder holds it, in whatever shape: one ring, at once.
void TestBellSound::themeBellsOfEveryShape()
{
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(double, seconds);
    QFETCH(QString, heard);
    QTemporaryDir data;
    QVERIFY(writeThemeBell(data.path(), channels, rate, seconds));
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const auto restore = qScopeGuard([&saved] { qputenv("XDG_DATA_HOME", saved); });

    Form1 window;
    window.show();
    MonitorRecorder recorder(m_server);
    QVERIFY(recorder.start());
    QSignalSpy rang(&window.bell(), &Bell::rang);
    QElapsedTimer clock;
    clock.start();
    control<QPushButton>(window, "Command2")->click(); // no time left: one ring
    QVERIFY(rang.wait(3000));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(700);
    QCOMPARE(rang.size(), 1);
    const auto sound = rang.first().first().value<Bell::Sound>();
    if (heard == u"server") {
        QCOMPARE(sound, Bell::Sound::SoundServer);
        QCOMPARE(recorder.bursts().size(), 1);
    } else if (heard == u"nowhere") {
        QCOMPARE(sound, Bell::Sound::WindowSystemBell);
        QCOMPARE(recorder.bursts().size(), 0);
    } else {
        QVERIFY(sound != Bell::Sound::SoundServer);
        QCOMPARE(recorder.bursts().size(), sound == Bell::Sound::Alsa ? 1 : 0);
    }
}

// A theme's long bell plays on after the end until Reset, which silences it.
void TestBellSound::resetSilencesALongBell()
{
    QTemporaryDir data;
    QVERIFY(writeThemeBell(data.path(), 1, 48000, 5.0));
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const auto restore = qScopeGuard([&saved] { qputenv("XDG_DATA_HOME", saved); });

    Form1 window;
    window.show();
    MonitorRecorder recorder(m_server);
    QVERIFY(recorder.start());
    QSignalSpy rang(&window.bell(), &Bell::rang);
    control<QPushButton>(window, "Command2")->click();
    QVERIFY(rang.wait(3000));
    QCOMPARE(rang.first().first().value<Bell::Sound>(), Bell::Sound::SoundServer);
    QTest::qWait(500);
    control<QPushButton>(window, "Command3")->click();
    QTest::qWait(1500);
    QCOMPARE(recorder.bursts().size(), 1);
    QVERIFY2(recorder.loudMilliseconds() < 1500,
             qPrintable(QString::number(recorder.loudMilliseconds())));
}

// No sound server for the bell, but an ALSA default device, here ALSA's PulseAudio plugin
// on the test's server, as a machine with only a sound card plays it: the decoded bell goes
// to the device, and is heard once.
void TestBellSound::noServerRingsThroughAlsa()
{
    QTemporaryDir folder;
    const QString socket = m_server.clientEnvironment().value(QStringLiteral("PULSE_SERVER"));
    QFile config(folder.filePath(QStringLiteral("asound.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("</usr/share/alsa/alsa.conf>\npcm.!default { type pulse server \""
                 + socket.toUtf8() + "\" }\nctl.!default { type pulse server \"" + socket.toUtf8()
                 + "\" }\n");
    config.close();
    MonitorRecorder recorder(m_server);
    QVERIFY(recorder.start());

    QProcess child;
    QProcessEnvironment environment = m_server.clientEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
    environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config.fileName());
    startChild(child, QStringLiteral("alsa"), environment);
    QVERIFY(QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, 20000));
    const QByteArray output = child.readAllStandardOutput();
    QVERIFY2(output.contains("rang Alsa"), output.constData());
    QTest::qWait(500);
    QCOMPARE(recorder.bursts().size(), 1);
    QCOMPARE(child.exitCode(), 0);
}

void TestBellSound::bellsOfManyWindowsAtOnce()
{
    // Windows come and go while the bells of others open and close their sound contexts:
    // with no server, every open loads and unloads one sound driver after another, through
    // the sound library's process-wide lists.
    const auto backToTheServer = qScopeGuard([this] { m_server.useInThisProcess(); });
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    for (int round = 0; round < 10; ++round) {
        std::vector<std::unique_ptr<Bell>> bells;
        int rang = 0;
        for (int k = 0; k < 6; ++k) {
            bells.push_back(std::make_unique<Bell>());
            QObject::connect(bells.back().get(), &Bell::rang, [&rang] { ++rang; });
            bells.back()->prepare();
        }
        for (const auto &bell : bells)
            bell->ring();
        QTRY_COMPARE(rang, 6);
    }
}

int main(int argc, char *argv[])
{
    Bell::quietSoundLibraries();
    const QByteArray scenario = childScenario();
    if (!scenario.isEmpty())
        return runChild(argc, argv, scenario);
    QApplication app(argc, argv);
    TestBellSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bell_sound.moc"
