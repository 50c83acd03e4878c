// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "countdown/timer_state.h"

#include <QTest>

// Checks the start values of the countdown state and the calculations made from it: the dial
// angle, the text of a number and the share of the set time that has run. Three of the tests are
// driven by tables: Qt Test calls the function ending in _data first, then runs the test of the
// same name once per row, where QFETCH reads the columns. A column and its QFETCH must therefore
// agree in name and type.
class TestTimerState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startValues();
    void dialAngle_data();
    void dialAngle();
    void numberText_data();
    void numberText();
    void runFraction_data();
    void runFraction();
};

void TestTimerState::startValues()
{
    TimerState state;
    loadStartValues(state);
    QCOMPARE(state.Mode, SecondsMode);
    QCOMPARE(state.Stopped, qint16(1));
    // The set time starts at 10 seconds but the run time at zero, so a fresh state has nothing
    // left to count.
    QCOMPARE(state.SetSeconds, 10.0);
    QCOMPARE(state.SetMinutes, 0.0);
    QCOMPARE(state.RunSeconds, 0.0);
    QCOMPARE(state.RunMinutes, 0.0);
    QCOMPARE(state.DialAngle, 0.0);
}

void TestTimerState::dialAngle_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("angle");

    // One turn is 6.2828, not 2 pi: a quarter is 1.5707, where pi / 2 is 1.570796.
    QTest::newRow("seconds 15") << SecondsMode << 0.0 << 15.0 << 1.5707;
    QTest::newRow("seconds 10") << SecondsMode << 0.0 << 10.0 << FullTurn / 6;
    QTest::newRow("seconds 60") << SecondsMode << 0.0 << 60.0 << 6.2828;
    QTest::newRow("seconds mode ignores minutes") << SecondsMode << 5.0 << 30.0 << FullTurn / 2;
    QTest::newRow("minutes 30:00") << MinutesMode << 30.0 << 0.0 << FullTurn / 2;
    // 1:30 is 90 of 3600 seconds, one fortieth of a turn: 1 / 60 + 30 / 3600 = 0.025.
    QTest::newRow("minutes 1:30") << MinutesMode << 1.0 << 30.0 << FullTurn / 40;
    QTest::newRow("minutes 0:59") << MinutesMode << 0.0 << 59.0 << 59.0 / 3600 * FullTurn;
    QTest::newRow("minutes 60:00") << MinutesMode << 60.0 << 0.0 << 6.2828;
}

void TestTimerState::dialAngle()
{
    QFETCH(qint16, mode);
    QFETCH(double, minutes);
    QFETCH(double, seconds);
    QFETCH(double, angle);
    QCOMPARE(dialAngleOf(mode, minutes, seconds), angle);
    // Zero is exact in both modes, so the dial is drawn unturned.
    QCOMPARE(dialAngleOf(mode, 0, 0), 0.0);
}

void TestTimerState::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << QStringLiteral("0");
    QTest::newRow("10") << 10.0 << QStringLiteral("10");
    QTest::newRow("59") << 59.0 << QStringLiteral("59");
    QTest::newRow("60") << 60.0 << QStringLiteral("60");
}

void TestTimerState::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The leading :: picks the free function; inside this class the plain name means the test
    // itself.
    QCOMPARE(::numberText(value), text);
}

void TestTimerState::runFraction_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QList<double>>("setAndLeft"); // set minutes, seconds; left minutes, seconds
    QTest::addColumn<double>("fraction");
    QTest::newRow("seconds, none run") << SecondsMode << QList<double> { 0, 10, 0, 10 } << 0.0;
    QTest::newRow("seconds, a quarter") << SecondsMode << QList<double> { 0, 4, 0, 3 } << 0.25;
    // The minutes must not count: (4 - 1) / 4 = 0.75, where 5:04 set and 1:01 left would give 243
    // / 304, about 0.8.
    QTest::newRow("seconds mode ignores minutes")
        << SecondsMode << QList<double> { 5, 4, 1, 1 } << 0.75;
    QTest::newRow("minutes, 1:30 of 2:00 left")
        << MinutesMode << QList<double> { 2, 0, 1, 30 } << 0.25;
    QTest::newRow("minutes, all run") << MinutesMode << QList<double> { 0, 40, 0, 0 } << 1.0;
    // With nothing set the fraction is 0; a plain 0 / 0 would be NaN and fail the comparison.
    QTest::newRow("nothing set") << SecondsMode << QList<double> { 0, 0, 0, 0 } << 0.0;
}

void TestTimerState::runFraction()
{
    QFETCH(qint16, mode);
    QFETCH(QList<double>, setAndLeft);
    QFETCH(double, fraction);
    TimerState state;
    state.Mode = mode;
    state.SetMinutes = setAndLeft[0];
    state.SetSeconds = setAndLeft[1];
    state.RunMinutes = setAndLeft[2];
    state.RunSeconds = setAndLeft[3];
    QCOMPARE(::runFraction(state), fraction);
}

// No application object is created, as these calculations need no widgets or event loop.
QTEST_APPLESS_MAIN(TestTimerState)

#include "tst_timer_state.moc"
