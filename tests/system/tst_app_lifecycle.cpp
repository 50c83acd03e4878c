// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// How the program ends, seen from outside: each case runs the real application object in a
// child process (this same program, run again by TestSupport::startChild).
#include "app/environment.h"
#include "app/exit.h"
#include "app/main_window.h"
#include "base/checked_arith.h"
#include "support/test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>

namespace {

int runChild(int argc, char *argv[], const QByteArray &scenario)
{
    Startup::prepareEnvironment(); // as main does
    QApplication app(argc, argv);
    int status = 0;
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
        }
        status = QApplication::exec();
    }
    if (Bell::workerLeftBehind())
        std::printf("worker left behind\n");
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
        const QString fifo = folder.filePath(QStringLiteral("fifo"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QFile config(folder.filePath(QStringLiteral("asound.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("pcm.!default { type file slave.pcm \"nul\" file \"" + fifo.toUtf8()
                     + "\" format \"raw\" }\npcm.nul { type null }\n");
        config.close();
        environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), config.fileName());
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
    }

    QElapsedTimer clock;
    clock.start();
    TestSupport::startChild(child, scenario, environment);
    QVERIFY(child.waitForFinished(30000));

    // The 10-second countdown did not run to its end, and nothing rang.
    QVERIFY2(clock.elapsed() < 9000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    QCOMPARE(child.readAllStandardOutput(),
             QByteArray("counting\n")
                 + (scenario == QLatin1String("stuck") ? "worker left behind\n" : ""));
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
