// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Countdowns on the real window, with the tick run directly except in the one real-time test.
#include "countdown/timer_state.h"
#include "support/test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace TestSupport;

// Runs whole countdowns by clicking the buttons, moving the slider and calling tick(), then
// compares the text boxes, the timer state, the dial and the number of dings. Qt Test calls init()
// and cleanup() around each test, so none of them inherits time or dings from the one before.
// verifyIdle() ties together the three signs of a running countdown, and the tests call it after
// the steps that may start or end one.
class TestCountdownRun : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void minutesModeRunBorrowsToTheEnd();
    void secondsModeRun();
    void startWithNoTimeLeftBeepsOnceAndStaysIdle();
    void stopThenStartResumesWithoutReloading();
    void resetWhileCountingChangesNothing();
    void naturalEndThenStartAndReset();
    void firstTickOnePeriodAfterStartAndNoneAfterStop();

private:
    // Idle and counting: Stopped, the timer and the caption always agree.
    void verifyIdle(bool idle) const
    {
        // A failed comparison marks the test as failed but returns from this helper alone, so the
        // caller goes on.
        QCOMPARE(m_window->timerState().Stopped, qint16(idle ? 1 : 0));
        QCOMPARE(timer()->isActive(), !idle);
        QCOMPARE(button("Command2")->text(),
                 idle ? QStringLiteral("Start") : QStringLiteral("Stop"));
    }
    // The position is in sixtieths of the current unit, so choose the mode first: 61 is 1:01 in
    // minutes mode but 1 second in seconds mode.
    void setSliderTo(int position) { slider()->setValue(position); }

    std::unique_ptr<QSignalSpy> m_dings;
};

void TestCountdownRun::init()
{
    // The base class goes first because the spy below needs m_window.
    WindowTest::init();
    m_dings = std::make_unique<QSignalSpy>(m_window.get(), &Form1::dinged);
}

void TestCountdownRun::cleanup()
{
    // The spy goes before the base class cleans up, so that it does not outlast the window it
    // watches.
    m_dings.reset();
    WindowTest::cleanup();
}

void TestCountdownRun::minutesModeRunBorrowsToTheEnd()
{
    click("Command1");
    setSliderTo(61); // 1:01
    click("Command3");
    click("Command2");
    verifyIdle(false);

    // From 1:01 the first tick gives 1:00; the second has no seconds to take and borrows a minute,
    // giving 0:59.
    m_window->countdown().tick();
    QCOMPARE(text("Text2"), QStringLiteral("1"));
    QCOMPARE(text("Text1"), QStringLiteral("0"));
    m_window->countdown().tick();
    QCOMPARE(text("Text2"), QStringLiteral("0"));
    QCOMPARE(text("Text1"), QStringLiteral("59"));
    QCOMPARE(m_window->timerState().DialAngle, 59.0 / 3600 * FullTurn);

    // The two ticks above count too, so the total can be compared with the 61 seconds set.
    int ticks = 2;
    while (m_window->timerState().Stopped == 0) {
        QCOMPARE(m_dings->count(), 0);
        m_window->countdown().tick();
        ++ticks;
        // The minutes are already 0 here, so the seconds box holds all the time left: 58 after the
        // third tick, 0 after the 61st.
        QCOMPARE(text("Text1"), QString::number(std::max(0, 61 - ticks)));
    }
    QCOMPARE(ticks, 61);
    // Sixty-odd drawings from the hidden source, and it stayed hidden.
    QVERIFY(!control(*m_window, "Picture1")->isVisible());
    QCOMPARE(text("Text2"), QStringLiteral("0"));
    QCOMPARE(text("Text1"), QStringLiteral("0"));
    QCOMPARE(m_window->timerState().DialAngle, 0.0);
    QCOMPARE(m_dings->count(), 1);
    verifyIdle(true);
    // The run left the set time alone.
    QCOMPARE(text("Text3"), QStringLiteral("1"));
    QCOMPARE(text("Text4"), QStringLiteral("1"));
}

void TestCountdownRun::secondsModeRun()
{
    setSliderTo(180); // 3 seconds
    // Start works without Reset here, as moving the slider loads the run time along with the set
    // time.
    click("Command2");
    for (const char *left : { "2", "1", "0" }) {
        verifyIdle(false);
        m_window->countdown().tick();
        QCOMPARE(text("Text1"), QLatin1String(left));
        QCOMPARE(text("Text2"), QStringLiteral("0"));
    }
    QCOMPARE(m_dings->count(), 1);
    verifyIdle(true);

    // At zero the dial is unturned, so the picture shown must equal the master pixel for pixel.
    QCOMPARE(shownDial(*m_window), dialMaster());
}

void TestCountdownRun::startWithNoTimeLeftBeepsOnceAndStaysIdle()
{
    // Right after start-up the run time is 0:00; Start does not load the 10 seconds.
    click("Command2");
    QCOMPARE(m_dings->count(), 1);
    verifyIdle(true);
    QCOMPARE(text("Text1"), QStringLiteral("0"));
    QCOMPARE(m_window->timerState().RunSeconds, 0.0);
}

void TestCountdownRun::stopThenStartResumesWithoutReloading()
{
    click("Command3"); // 10 seconds
    QCOMPARE(text("Text1"), QStringLiteral("10"));
    QCOMPARE(text("Text4"), QStringLiteral("0")); // the set box was never written
    QCOMPARE(m_window->timerState().DialAngle, FullTurn / 6);

    click("Command2");
    m_window->countdown().tick();
    m_window->countdown().tick();
    click("Command2");
    verifyIdle(true);
    QCOMPARE(text("Text1"), QStringLiteral("8"));

    // The second Start goes on from 8; loading the set time again would show 10.
    click("Command2");
    verifyIdle(false);
    QCOMPARE(text("Text1"), QStringLiteral("8"));
    m_window->countdown().tick();
    QCOMPARE(text("Text1"), QStringLiteral("7"));
    QCOMPARE(m_dings->count(), 0);
}

void TestCountdownRun::resetWhileCountingChangesNothing()
{
    click("Command3");
    click("Command2");
    m_window->countdown().tick();
    // A copy, so later changes in the window do not reach it.
    const TimerState before = m_window->timerState();
    const QImage dialBefore = shownDial(*m_window);

    click("Command3");

    verifyIdle(false);
    QCOMPARE(m_window->timerState().RunSeconds, before.RunSeconds);
    QCOMPARE(m_window->timerState().DialAngle, before.DialAngle);
    QCOMPARE(text("Text1"), QStringLiteral("9"));
    QCOMPARE(shownDial(*m_window), dialBefore);
}

void TestCountdownRun::naturalEndThenStartAndReset()
{
    setSliderTo(60); // 1 second
    click("Command2");
    m_window->countdown().tick();
    QCOMPARE(m_dings->count(), 1);
    verifyIdle(true);

    click("Command2"); // nothing left: one more beep, still idle
    QCOMPARE(m_dings->count(), 2);
    verifyIdle(true);

    click("Command3"); // the set time was kept
    QCOMPARE(text("Text1"), QStringLiteral("1"));
    QCOMPARE(m_window->timerState().SetSeconds, 1.0);
}

void TestCountdownRun::firstTickOnePeriodAfterStartAndNoneAfterStop()
{
    setSliderTo(600); // 10 seconds
    QElapsedTimer clock;
    // The spy is in place before Start, so it cannot miss the first timeout.
    QSignalSpy ticks(timer(), &QTimer::timeout);
    click("Command2");
    // The clock starts after the click has returned and may read slightly less than the full
    // period, hence the 990 below.
    clock.start();
    QCOMPARE(button("Command2")->text(), QStringLiteral("Stop"));
    QCOMPARE(text("Text1"), QStringLiteral("10"));

    QVERIFY(ticks.wait(1500));
    const qint64 firstTick = clock.elapsed();
    QVERIFY2(firstTick >= 990, qPrintable(QString::number(firstTick)));
    QCOMPARE(text("Text1"), QStringLiteral("9"));

    click("Command2");
    // wait() returns false when no timeout comes; 1200 ms is long enough for another tick had the
    // timer kept running.
    QVERIFY(!ticks.wait(1200));
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(text("Text1"), QStringLiteral("9"));
}

QTEST_MAIN(TestCountdownRun)

#include "tst_countdown_run.moc"
