// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Setting the time with the real slider and mode button, by key and mouse events.
#include "countdown/timer_state.h"
#include "support/test_support.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace TestSupport;

// Drives the slider, which runs from 0 to 3600, and the mode button of a live window, then
// compares boxes, dial and timer state with the thumb's position. In seconds mode 60 units make
// one second, in minutes mode one unit does, so position 754 reads as 12 seconds or as 12:34. The
// tests take for granted a window that opens in seconds mode with the thumb at 0. The helpers
// place the thumb and check the time it gives, and a function ending in _data supplies the rows
// for the test it is named after. Ticks are called directly instead of waiting for the timer.
class TestSettingTime : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void settingByKeys_data();
    void settingByKeys();
    void pagesAndTheWheel_data();
    void pagesAndTheWheel();
    void tabToTheSliderAndStep();
    void draggingFollowsTheThumb_data();
    void draggingFollowsTheThumb();
    void modeSwitchClearsAndKeepsTheThumb_data();
    void modeSwitchClearsAndKeepsTheThumb();
    void twoSwitchesReturnToTheFirstMode();
    void nothingChangesWhileCounting();
    void sameThumbPositionTwiceChangesNothing();
    void startCountsFromTheSliderWithoutReset();

private:
    // With times at 0 no key is sent, which keyThumbTo relies on when a division leaves nothing:
    // position 3600 is End alone.
    void keys(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider(), key);
    }
    // Moves the thumb to position with the keys, in minutes mode where one arrow is one unit,
    // from whichever end is nearer.
    void keyThumbTo(int position)
    {
        QCOMPARE(m_window->timerState().Mode, MinutesMode);
        // The position must lie between 0 and 3600. 754 becomes Home, two pages to 600 and 154
        // arrows; 1830 becomes End, five pages down to 2100 and 270 arrows left. Home or End first
        // makes the result independent of where the thumb stood.
        if (position <= 1800) {
            keys(Qt::Key_Home);
            keys(Qt::Key_PageUp, position / 300);
            keys(Qt::Key_Right, position % 300);
        } else {
            keys(Qt::Key_End);
            keys(Qt::Key_PageDown, (3600 - position) / 300);
            keys(Qt::Key_Left, (3600 - position) % 300);
        }
        QCOMPARE(slider()->value(), position);
    }
    // Expects run time and set time to be alike, as they are after the slider sets them and before
    // a countdown runs.
    void verifyTime(int minutes, int seconds)
    {
        const QString m = QString::number(minutes);
        const QString s = QString::number(seconds);
        QCOMPARE(boxes(), QStringList({ m, s, m, s }));
        const TimerState &state = m_window->timerState();
        QCOMPARE(state.SetMinutes, double(minutes));
        QCOMPARE(state.SetSeconds, double(seconds));
        QCOMPARE(state.RunMinutes, double(minutes));
        QCOMPARE(state.RunSeconds, double(seconds));
        // In minutes mode 12:34 gives 12/60 + 34/3600 = 754/3600 of a turn, the thumb's share of
        // its range. In seconds mode only whole seconds turn the dial, so position 59 leaves it at
        // 0.
        QCOMPARE(state.DialAngle, state.Mode == MinutesMode
                                      ? (minutes / 60.0 + seconds / 3600.0) * FullTurn
                                      : seconds / 60.0 * FullTurn);
    }
};

void TestSettingTime::settingByKeys_data()
{
    QTest::addColumn<bool>("minutesMode");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    // A part of a second is cut off, not rounded: 59 / 60 gives 0 and 3599 / 60 gives 59. The end
    // of the range reads as 60 seconds, not as one minute.
    for (auto [position, seconds] : { std::pair(0, 0),
                                      { 59, 0 },
                                      { 60, 1 },
                                      { 61, 1 },
                                      { 1830, 30 },
                                      { 3599, 59 },
                                      { 3600, 60 } })
        QTest::addRow("seconds mode, %d", position) << false << position << 0 << seconds;
    // Here the position is the time in seconds, split by / 60 and % 60: 754 gives 12 and 34.
    for (auto [position, minutes, seconds] : { std::tuple(0, 0, 0),
                                               { 59, 0, 59 },
                                               { 60, 1, 0 },
                                               { 61, 1, 1 },
                                               { 754, 12, 34 },
                                               { 3599, 59, 59 },
                                               { 3600, 60, 0 } })
        QTest::addRow("minutes mode, %d", position) << true << position << minutes << seconds;
}

void TestSettingTime::settingByKeys()
{
    QFETCH(bool, minutesMode);
    QFETCH(int, position);
    QFETCH(int, minutes);
    QFETCH(int, seconds);

    // One click leaves the opening seconds mode, because keyThumbTo needs minutes mode; the rows
    // for seconds mode switch back afterwards.
    click("Command1");
    keyThumbTo(position);
    if (!minutesMode) {
        // The thumb stands between seconds only when left there by minutes mode; one arrow
        // and back sets its time in seconds mode.
        click("Command1");
        // A step past 3600 would be cut short and the way back would miss the start: from 3599,
        // right stops at 3600 and left then gives 3540. So 3599 goes left to 3539 first and right
        // to 3599 again.
        const bool roomAbove = position + 60 <= 3600;
        keys(roomAbove ? Qt::Key_Right : Qt::Key_Left);
        // Checks the outward step by itself: from 59 the thumb reaches 119, one second; from 3600
        // it reaches 3540, 59 seconds.
        QCOMPARE(m_window->timerState().SetSeconds, double(seconds + (roomAbove ? 1 : -1)));
        keys(roomAbove ? Qt::Key_Left : Qt::Key_Right);
    }
    QCOMPARE(slider()->value(), position);
    verifyTime(minutes, seconds);
}

void TestSettingTime::pagesAndTheWheel_data()
{
    QTest::addColumn<bool>("minutesMode");
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    // A page is 300 units; a notch of the wheel three small steps.
    QTest::newRow("seconds mode, click in the track") << false << false << 0 << 5;
    // The 300 units that make 5 seconds in the row above are 5:00 here.
    QTest::newRow("minutes mode, click in the track") << true << false << 5 << 0;
    // Three steps of 60 are 180 units, or 3 seconds; in the next row three steps of 1 are 3 units,
    // again 3 seconds.
    QTest::newRow("seconds mode, wheel") << false << true << 0 << 3;
    QTest::newRow("minutes mode, wheel") << true << true << 0 << 3;
}

void TestSettingTime::pagesAndTheWheel()
{
    QFETCH(bool, minutesMode);
    QFETCH(bool, wheel);
    QFETCH(int, minutes);
    QFETCH(int, seconds);

    if (minutesMode)
        click("Command1");
    // The thumb stands at 0, so a point four pixels from the right edge lies in the track and a
    // click there moves up by one page.
    const QPoint rightOfTheThumb(slider()->width() - 4, slider()->height() / 2);
    if (wheel) {
        // An angle delta of 120 is one notch of an ordinary wheel, and a positive one raises the
        // value.
        QWheelEvent notch(rightOfTheThumb, slider()->mapToGlobal(rightOfTheThumb), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider(), &notch);
    } else {
        QTest::mouseClick(slider(), Qt::LeftButton, {}, rightOfTheThumb);
    }
    verifyTime(minutes, seconds);
}

void TestSettingTime::tabToTheSliderAndStep()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), slider());

    // Five arrows of 60 units put the thumb at 300: 5 seconds, or a twelfth of a turn.
    keys(Qt::Key_Right, 5);
    QCOMPARE(boxes(), QStringList({ "0", "5", "0", "5" }));
    QCOMPARE(m_window->timerState().DialAngle, FullTurn / 12);
    QVERIFY(shownDial(*m_window) != dialMaster());

    click("Command1");
    QCOMPARE(button("Command1")->text(), QStringLiteral("Minutes"));
    QCOMPARE(boxes(), QStringList({ "0", "0", "0", "0" }));
    QCOMPARE(shownDial(*m_window), dialMaster());

    keys(Qt::Key_Right); // the thumb stood at 300
    // 301 units are 301 / 60 = 5 minutes and 301 % 60 = 1 second. Had the mode switch put the
    // thumb back to 0, this would read 0:01.
    QCOMPARE(boxes(), QStringList({ "5", "1", "5", "1" }));
}

void TestSettingTime::draggingFollowsTheThumb_data()
{
    QTest::addColumn<bool>("minutesMode");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("seconds") << false << QStringList { "0", "60", "0", "60" };
    QTest::newRow("minutes") << true << QStringList { "60", "0", "60", "0" };
}

void TestSettingTime::draggingFollowsTheThumb()
{
    QFETCH(bool, minutesMode);
    QFETCH(QStringList, expected);
    if (minutesMode)
        click("Command1");

    const QRect thumb = thumbRect(slider());
    const QPoint at = thumb.center();
    QTest::mousePress(slider(), Qt::LeftButton, {}, at);
    QVERIFY(slider()->isSliderDown());
    // The boxes follow the thumb while it is dragged, not only on release: the slider sets
    // its value on release, so only its moves can bring them along.
    QStringList seenWhileDragging;
    // The range reaches past the slider's right edge, so that the thumb is pushed against its end.
    for (int x = at.x() + 20; x <= slider()->width() + 20; x += 20) {
        QTest::mouseMove(slider(), QPoint(x, at.y()));
        // The thumb keeps the distance from the mouse it was grabbed with, so its left edge is the
        // mouse's x less that distance. sliderPosition is compared because value() lags behind
        // until the release.
        const int thumbNow = sliderValueAtThumbLeft(slider(), x - (at.x() - thumb.left()));
        QCOMPARE(slider()->sliderPosition(), thumbNow);
        const int minutes = minutesMode ? thumbNow / 60 : 0;
        const int seconds = minutesMode ? thumbNow % 60 : thumbNow / 60;
        QCOMPARE(text("Text1"), QString::number(seconds));
        QCOMPARE(text("Text2"), QString::number(minutes));
        seenWhileDragging << text("Text1") + u':' + text("Text2");
    }
    QTest::mouseRelease(slider(), Qt::LeftButton, {}, QPoint(slider()->width() + 20, at.y()));

    QCOMPARE(slider()->value(), 3600);
    QCOMPARE(boxes(), expected);
    // The end of the range is one full turn in both modes, written here as a number instead of
    // through FullTurn.
    QCOMPARE(m_window->timerState().DialAngle, 6.2828);
    // Neighbouring moves may show the same time; what counts is how many different readings came
    // up before the release.
    seenWhileDragging.removeDuplicates();
    QVERIFY2(seenWhileDragging.size() > 5, qPrintable(seenWhileDragging.join(u' ')));
}

void TestSettingTime::modeSwitchClearsAndKeepsTheThumb_data()
{
    QTest::addColumn<bool>("fromMinutes");
    QTest::addColumn<QStringList>("afterLeft");
    QTest::addColumn<QStringList>("afterTwoRights");
    // In minutes mode left gives 1799, or 29:59, and two rights from there give 1801, or 30:01.
    QTest::newRow("seconds to minutes at 1800")
        << false << QStringList { "29", "59", "29", "59" } << QStringList { "30", "1", "30", "1" };
    // In seconds mode left gives 1740, or 29 seconds, and two rights from there give 1860, or 31
    // seconds.
    QTest::newRow("minutes to seconds at 1800")
        << true << QStringList { "0", "29", "0", "29" } << QStringList { "0", "31", "0", "31" };
}

void TestSettingTime::modeSwitchClearsAndKeepsTheThumb()
{
    QFETCH(bool, fromMinutes);
    QFETCH(QStringList, afterLeft);
    QFETCH(QStringList, afterTwoRights);

    if (fromMinutes) {
        click("Command1");
        keyThumbTo(1800);
        QCOMPARE(boxes(), QStringList({ "30", "0", "30", "0" }));
    } else {
        // 30 arrows of 60 units reach 1800, where keyThumbTo puts the thumb in the other branch.
        keys(Qt::Key_Right, 30);
        QCOMPARE(boxes(), QStringList({ "0", "30", "0", "30" }));
    }

    // Created once the thumb is in place, so that it counts what the mode switch emits and not the
    // keys before it.
    QSignalSpy moved(slider(), &QSlider::valueChanged);
    click("Command1");
    QCOMPARE(moved.count(), 0); // the new small step neither moves nor notifies
    QCOMPARE(boxes(), QStringList({ "0", "0", "0", "0" }));
    QCOMPARE(slider()->value(), 1800);
    QCOMPARE(slider()->singleStep(), fromMinutes ? 60 : 1);
    QCOMPARE(button("Command1")->text(),
             fromMinutes ? QStringLiteral("Seconds") : QStringLiteral("Minutes"));
    QCOMPARE(m_window->timerState().DialAngle, 0.0);
    QCOMPARE(shownDial(*m_window), dialMaster());

    // Nothing is set: Start beeps once and stays idle, and Reset loads 0:00.
    QSignalSpy dings(m_window.get(), &Form1::dinged);
    click("Command2");
    QCOMPARE(dings.count(), 1);
    QCOMPARE(button("Command2")->text(), QStringLiteral("Start"));
    click("Command3");
    QCOMPARE(boxes(), QStringList({ "0", "0", "0", "0" }));

    keys(Qt::Key_Left);
    QCOMPARE(boxes(), afterLeft);
    keys(Qt::Key_Right, 2);
    QCOMPARE(boxes(), afterTwoRights);
}

// Coming back to seconds mode does not bring back the 7 seconds set before: set time and run time
// both stay at 0.
void TestSettingTime::twoSwitchesReturnToTheFirstMode()
{
    keys(Qt::Key_Right, 7);
    click("Command1");
    click("Command1");
    const TimerState &state = m_window->timerState();
    QCOMPARE(state.Mode, SecondsMode);
    QCOMPARE(slider()->singleStep(), 60);
    QCOMPARE(state.SetSeconds, 0.0);
    QCOMPARE(state.RunSeconds, 0.0);
    QCOMPARE(boxes(), QStringList({ "0", "0", "0", "0" }));
}

void TestSettingTime::nothingChangesWhileCounting()
{
    keys(Qt::Key_Right, 10);
    click("Command2");
    m_window->countdown().tick();
    // Copied rather than bound to a reference, so that the checks below compare with the state
    // from before the keys.
    const TimerState before = m_window->timerState();
    const QStringList boxesBefore = boxes();
    const QImage dialBefore = shownDial(*m_window);

    // The slider itself still takes keys during a countdown, but time, dial and mode must not
    // follow. Outside a countdown End would set 60 seconds and the click would change the mode.
    keys(Qt::Key_Right, 3);
    keys(Qt::Key_End);
    click("Command1");

    QCOMPARE(slider()->value(), 3600); // only the thumb moved
    QCOMPARE(boxes(), boxesBefore);
    QCOMPARE(shownDial(*m_window), dialBefore);
    const TimerState &state = m_window->timerState();
    QCOMPARE(state.Mode, before.Mode);
    QCOMPARE(state.SetSeconds, before.SetSeconds);
    QCOMPARE(state.RunSeconds, before.RunSeconds);
    QCOMPARE(state.DialAngle, before.DialAngle);
    QCOMPARE(slider()->singleStep(), 60);
    QCOMPARE(button("Command1")->text(), QStringLiteral("Seconds"));
    QVERIFY(timer()->isActive());
}

void TestSettingTime::sameThumbPositionTwiceChangesNothing()
{
    keys(Qt::Key_Right, 4);
    const TimerState first = m_window->timerState();
    const QStringList boxesFirst = boxes();
    const QImage dialFirst = shownDial(*m_window);

    // Called directly, because a slider sends no valueChanged for a value it already has; the
    // thumb still stands at 240, or 4 seconds.
    m_window->countdown().slider();

    QCOMPARE(m_window->timerState().SetSeconds, first.SetSeconds);
    QCOMPARE(m_window->timerState().RunSeconds, first.RunSeconds);
    QCOMPARE(m_window->timerState().DialAngle, first.DialAngle);
    QCOMPARE(boxes(), boxesFirst);
    QCOMPARE(shownDial(*m_window), dialFirst);
}

void TestSettingTime::startCountsFromTheSliderWithoutReset()
{
    keys(Qt::Key_Right, 3);
    QSignalSpy dings(m_window.get(), &Form1::dinged);
    click("Command2");
    // Three ticks use up the 3 seconds: the bell rings once and the countdown stops by itself.
    for (int i = 0; i < 3; ++i)
        m_window->countdown().tick();
    QCOMPARE(dings.count(), 1);
    QCOMPARE(m_window->timerState().Stopped, qint16(1));

    click("Command3"); // the same time again
    QCOMPARE(text("Text1"), QStringLiteral("3"));
}

QTEST_MAIN(TestSettingTime)

#include "tst_setting_time.moc"
