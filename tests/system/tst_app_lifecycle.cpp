// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// How the program ends, seen from outside: each case runs the real application object in a
// child process (this same program, run again by TestSupport::startChild).
#include "app/environment.h"
#include "app/exit.h"
#include "app/main_window.h"
#include "base/checked_arith.h"
#include "support/sound_server.h"
#include "support/test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a pipe until its writer has come and gone; false if none came within 10 s.
bool readUntilClosed(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    pollfd ready { fd, POLLIN, 0 };
    char buffer[4096];
    // Nothing is ready before the writer's first bytes; end of file once it has closed.
    while (::poll(&ready, 1, 10000) == 1)
        if (::read(fd, buffer, sizeof buffer) == 0)
            return true;
    return false;
}

int runChild(int argc, char *argv[], const QByteArray &scenario)
{
    Startup::prepareEnvironment(); // as main does
    QApplication app(argc, argv);
    int status = 0;
    QElapsedTimer closing;
    {
        Form1 window;
        QObject::connect(&window, &Form1::dinged, [] {
            std::printf("ding\n");
            std::fflush(stdout);
        });
        window.show();
        auto *reset = window.findChild<QPushButton *>(QStringLiteral("Command3"));
        auto *startStop = window.findChild<QPushButton *>(QStringLiteral("Command2"));
        QTimer::singleShot(0, &window, [&] {
            reset->click(); // 10 seconds
            startStop->click();
            std::printf("counting\n");
            std::fflush(stdout);
        });
        if (scenario == "close") {
            QTimer::singleShot(1300, &window, &QWidget::close); // after the first tick
        } else if (scenario == "fault") {
            QTimer::singleShot(1300, &window, [] { roundToInt32(1e12); });
        } else if (scenario == "stuck") {
            // A ring that holds the bell's worker in ALSA, then the window closes.
            QTimer::singleShot(200, &window, [&window] { window.bell().ring(); });
            QTimer::singleShot(1700, &window, &QWidget::close);
        } else if (scenario == "stuck closing") {
            // A ring that ALSA holds up past the watchdog; the test's line on standard input
            // says the worker is in the device's close: Stop, Start, and the window closes.
            QObject::connect(&window.bell(), &Bell::rang, [] {
                std::printf("rang\n");
                std::fflush(stdout);
            });
            QTimer::singleShot(200, &window, [&window] { window.bell().ring(); });
            auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
            QObject::connect(input, &QSocketNotifier::activated, &window, [&, input] {
                input->setEnabled(false);
                QElapsedTimer clock;
                clock.start();
                startStop->click();
                startStop->click();
                if (clock.elapsed() < 200)
                    std::printf("Stop and Start answered at once\n");
                else
                    std::printf("Stop and Start answered after %lld ms\n", clock.elapsed());
                std::fflush(stdout);
                closing.start();
                window.close();
            });
        }
        status = QApplication::exec();
    }
    if (Bell::workerLeftBehind())
        std::printf("worker left behind\n");
    // The worker is waited for 500 ms at most.
    if (closing.isValid() && closing.elapsed() < 700)
        std::printf("ended within the bound\n");
    else if (closing.isValid())
        std::printf("ended after %lld ms\n", closing.elapsed());
    // As main does.
    return Startup::leave(status);
}

} // namespace

class TestAppLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ends_data();
    void ends();
};

void TestAppLifecycle::ends_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errorOutput");
    QTest::newRow("closing while counting") << "close" << 0 << QByteArray();
    // The worker is left behind: the program still ends at once, and no static destructor
    // runs beside it (under the sanitizers: no report).
    QTest::newRow("closing with the bell's worker stuck") << "stuck" << 0 << QByteArray();
    // The worker closes an ALSA device that takes long to close: the window answers at once,
    // and exit waits for the worker no longer than with a stuck one.
    QTest::newRow("Start and closing while the bell's worker closes ALSA")
        << "stuck closing" << 0 << QByteArray();
    QTest::newRow("run-time error while counting")
        << "fault" << EXIT_FAILURE
        << QByteArray("tockaloo: run-time error: a value outside the 32-bit integer range was "
                      "rounded\n");
}

void TestAppLifecycle::ends()
{
    QFETCH(QString, scenario);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errorOutput);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QTemporaryDir folder;
    if (scenario == QLatin1String("stuck")) {
        // No sound server, so the bell goes to ALSA, whose default device writes to a pipe
        // nobody reads: the worker's call never returns.
        const QString config =
            writeAlsaPipeConfig(folder.path(), folder.filePath(QStringLiteral("fifo")));
        QVERIFY(!config.isEmpty());
        environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config);
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
    }

    // The device's close ends once the test has opened this pipe, whatever happens here: its
    // command then ends too. It opens the pipe only once it is done with ALSA's.
    const QString release = folder.filePath(QStringLiteral("release"));
    const auto releaseTheClose = qScopeGuard([&release] {
        const QByteArray path = QFile::encodeName(release);
        QElapsedTimer waited;
        waited.start();
        while (QFile::exists(release) && waited.elapsed() < 2000) {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            QTest::qSleep(10);
        }
    });
    if (scenario == QLatin1String("stuck closing")) {
        // ALSA's default device opens only once the test reads its pipe, and its close waits
        // for the release: a file plugin writing into a pipe, over one writing to a command.
        QVERIFY(::mkfifo(QFile::encodeName(release).constData(), 0600) == 0);
        const QByteArray command = "cat >/dev/null; read line <" + QFile::encodeName(release);
        const QString config =
            writeAlsaPipeConfig(folder.path(), folder.filePath(QStringLiteral("device")),
                                "{ type file slave.pcm \"nul\" format \"raw\" file \"|exec sh -c '"
                                    + command + "'\" }");
        QVERIFY(!config.isEmpty());
        QVERIFY(writeThemeBell(folder.path(), 1, 48000, 0.2));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
        environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config);
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
    }

    QElapsedTimer clock;
    clock.start();
    TestSupport::startChild(child, scenario, environment);
    if (scenario == QLatin1String("stuck closing")) {
        // The watchdog has rung: the device opens, takes the bell, and is closed, as a ring
        // taken over is; the worker then waits in the close.
        QByteArray output;
        while (!output.contains("rang\n") && child.waitForReadyRead(10000))
            output = child.peek(4096);
        QVERIFY2(output.contains("rang\n"), output.constData());
        QVERIFY2(readUntilClosed(folder.filePath(QStringLiteral("device"))),
                 "the worker did not open and close the device");
        child.write("\n");
        while (!output.contains("answered") && child.waitForReadyRead(5000))
            output = child.peek(4096);
        QVERIFY2(output.contains("answered"), "the window did not answer Stop and Start");
    }
    QVERIFY(child.waitForFinished(30000));

    // The 10-second countdown did not run to its end, and nothing rang.
    QVERIFY2(clock.elapsed() < 9000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    const QMap<QString, QByteArray> output {
        { QStringLiteral("stuck"), "worker left behind\n" },
        { QStringLiteral("stuck closing"),
          "rang\nStop and Start answered at once\nworker left behind\nended within the bound\n" },
    };
    QCOMPARE(child.readAllStandardOutput(), "counting\n" + output.value(scenario));
    QCOMPARE(TestSupport::programErrors(child.readAllStandardError()).trimmed().toLocal8Bit(),
             errorOutput.trimmed());
}

int main(int argc, char *argv[])
{
    const QByteArray scenario = TestSupport::childScenario();
    if (!scenario.isEmpty())
        return runChild(argc, argv, scenario);
    QCoreApplication app(argc, argv);
    TestAppLifecycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_lifecycle.moc"
