// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// How the program ends, seen from outside: each case runs the real application object in a
// child process (this same program, told what to do by TOCKALOO_CHILD).
#include "checked_arith.h"
#include "form1.h"
#include "test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Plays the child's part of a test whose parent starts this same program again: main branches here
// when TOCKALOO_CHILD is set, and otherwise runs the test object. A countdown is started by
// clicking the window's own buttons, then a timer closes the window or provokes a run-time error.
// What is printed on the way, together with the exit code, is all the parent has to compare with
// its data row.
int runChild(int argc, char *argv[], const QByteArray &scenario)
{
    QApplication app(argc, argv);
    Form1 window;
    QObject::connect(&window, &Form1::dinged, [] {
        std::printf("ding\n");
        // A pipe is fully buffered, so without the flush the line could be lost if the process
        // ended abruptly.
        std::fflush(stdout);
    });
    window.show();
    auto *reset = window.findChild<QPushButton *>(QStringLiteral("Command3"));
    auto *startStop = window.findChild<QPushButton *>(QStringLiteral("Command2"));
    // The zero timer fires once exec() is running. The captured locals stay valid because exec()
    // returns before this function does.
    QTimer::singleShot(0, &window, [&] {
        reset->click(); // 10 seconds
        startStop->click();
        std::printf("counting\n");
        std::fflush(stdout);
    });
    if (scenario == "close")
        QTimer::singleShot(1300, &window, &QWidget::close); // after the first tick
    else if (scenario == "fault")
        QTimer::singleShot(1300, &window, [] { roundToInt32(1e12); });
    return app.exec();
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
    environment.insert(QStringLiteral("TOCKALOO_CHILD"), scenario);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {});
    // The limit is longer than the countdown, so a child that wrongly counts to its end can still
    // finish and be caught by the elapsed time below.
    QVERIFY(child.waitForFinished(30000));

    // The 10-second countdown did not run to its end, and nothing rang.
    QVERIFY2(clock.elapsed() < 9000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), exitCode);
    // The comparison is exact: a "ding" line would fail it, and so would a missing "counting",
    // which shows that the clicks were made.
    QCOMPARE(child.readAllStandardOutput(), QByteArray("counting\n"));
    QCOMPARE(TestSupport::programErrors(child.readAllStandardError()).trimmed().toLocal8Bit(),
             errorOutput.trimmed());
}

int main(int argc, char *argv[])
{
    // Decided before any application object exists, since a process may have only one and the
    // child needs a QApplication.
    const QByteArray scenario = qgetenv("TOCKALOO_CHILD");
    if (!scenario.isEmpty())
        return runChild(argc, argv, scenario);
    QCoreApplication app(argc, argv);
    TestAppLifecycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_lifecycle.moc"
