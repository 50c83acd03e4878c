// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The start-up probes' patience: time in which the process was stopped does not count.
#include "app/probe.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

class TestProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patienceRunsOutOnSilence();
    void aStopDoesNotUseUpThePatience();
};

void TestProbe::patienceRunsOutOnSilence()
{
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Probe::waitPatiently(200, [](int ms) {
        QThread::msleep(ulong(ms));
        return false;
    }));
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
}

// The first wait takes a whole second, as when the program is stopped (Ctrl+Z) during it and
// resumed: the answer that comes in the next slices still counts.
void TestProbe::aStopDoesNotUseUpThePatience()
{
    int slices = 0;
    QVERIFY(Probe::waitPatiently(200, [&slices](int ms) {
        QThread::msleep(++slices == 1 ? 1000 : ulong(ms));
        return slices == 4;
    }));
}

QTEST_APPLESS_MAIN(TestProbe)

#include "tst_probe.moc"
