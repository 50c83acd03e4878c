// Setting the time with the real slider and mode button, by key and mouse events.
#include "dial_pictures.h"
#include "form1.h"
#include "timer_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives the slider and the mode button with key and mouse events and checks that the text boxes,
// the timer state and the dial agree. The thumb runs from 0 to 3600 in both modes: in seconds mode
// 60 units are one second, in minutes mode one unit is a second and 60 are a minute. A mode switch
// clears the time but leaves the thumb, so several tests reach a position in one mode and read it
// in the other. Each test and data row gets a new window, which starts in seconds mode. Ticks are
// called directly, so no test waits for the real timer.
class TestSettingTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondsMode_data();
    void secondsMode();
    void minutesMode_data();
    void minutesMode();
    void tabToTheSliderAndStep();
    void draggingToTheEnd_data();
    void draggingToTheEnd();
    void modeSwitchClearsAndKeepsTheThumb();
    void twoSwitchesReturnToTheFirstMode();
    void nothingChangesWhileCounting();
    void sameThumbPositionTwiceChangesNothing();
    void startCountsFromTheSliderWithoutReset();

private:
    QSlider *slider() const { return m_window->findChild<QSlider *>(QStringLiteral("Slider1")); }
    QString text(const char *box) const
    {
        return m_window->findChild<QLineEdit *>(QLatin1String(box))->text();
    }
    // In the order minutes, seconds, minutes, seconds, for the two pairs of boxes. Text2 before
    // Text1 is intended: Text2 holds the minutes.
    QStringList boxes() const
    {
        return { text("Text2"), text("Text1"), text("Text3"), text("Text4") };
    }
    void click(const char *name)
    {
        QTest::mouseClick(m_window->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    void keys(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider(), key);
    }
    // Moves the thumb to position with the keys, in minutes mode where one arrow is one unit.
    void keyThumbTo(int position)
    {
        // In seconds mode an arrow moves 60 units, and the count of steps below would be wrong.
        QCOMPARE(m_window->timerState().Mode, MinutesMode);
        keys(Qt::Key_Home);
        // A page is 300 units, so 754 takes two pages and 154 arrows from Home, and 3599 takes
        // eleven pages and 299 arrows.
        keys(Qt::Key_PageUp, position / 300);
        keys(Qt::Key_Right, position % 300);
        QCOMPARE(slider()->value(), position);
    }

    std::unique_ptr<Form1> m_window;
};

void TestSettingTime::init()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestSettingTime::cleanup()
{
    m_window.reset();
}

void TestSettingTime::secondsMode_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("seconds");
    // The positions around 60 and 3600 show that a part of a second is dropped: 59 is still 0 and
    // 3599 is 59, not 60.
    for (auto [position, seconds] : { std::pair(0, 0),
                                      { 59, 0 },
                                      { 60, 1 },
                                      { 61, 1 },
                                      { 1830, 30 },
                                      { 3599, 59 },
                                      { 3600, 60 } })
        QTest::addRow("%d", position) << position << seconds;
}

void TestSettingTime::secondsMode()
{
    QFETCH(int, position);
    QFETCH(int, seconds);

    // The thumb can stand between seconds only when left there by minutes mode.
    click("Command1");
    keyThumbTo(position);
    click("Command1");
    QCOMPARE(m_window->timerState().Mode, SecondsMode);
    QCOMPARE(slider()->value(), position);
    // The switch back to seconds cleared the time, so the thumb has to move away and return for it
    // to be worked out again. From 1830 it goes to 1890, 31 seconds, and back to 30. At 3599 a
    // step to the right would stop at 3600 and the way back would end at 3540, so the last two
    // rows step left first.
    if (position + 60 <= 3600) {
        keys(Qt::Key_Right);
        QCOMPARE(m_window->timerState().SetSeconds, double(seconds + 1));
        keys(Qt::Key_Left);
    } else {
        keys(Qt::Key_Left);
        QCOMPARE(m_window->timerState().SetSeconds, double(seconds - 1));
        keys(Qt::Key_Right);
    }
    QCOMPARE(slider()->value(), position);

    const QString s = QString::number(seconds);
    QCOMPARE(boxes(), QStringList({ "0", s, "0", s }));
    const TimerState &state = m_window->timerState();
    QCOMPARE(state.SetSeconds, double(seconds));
    QCOMPARE(state.RunSeconds, double(seconds));
    QCOMPARE(state.SetMinutes, 0.0);
    QCOMPARE(state.RunMinutes, 0.0);
    // Sixty seconds are one full turn, so 30 seconds give half of FullTurn.
    QCOMPARE(state.DialAngle, seconds / 60.0 * FullTurn);
}

void TestSettingTime::minutesMode_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    for (auto [position, minutes, seconds] : { std::tuple(0, 0, 0),
                                               { 59, 0, 59 },
                                               { 60, 1, 0 },
                                               { 61, 1, 1 },
                                               { 754, 12, 34 },
                                               { 3599, 59, 59 },
                                               { 3600, 60, 0 } })
        QTest::addRow("%d", position) << position << minutes << seconds;
}

void TestSettingTime::minutesMode()
{
    QFETCH(int, position);
    QFETCH(int, minutes);
    QFETCH(int, seconds);

    click("Command1");
    // Reaches 3599 from above, one arrow down from the end, so that the step off the maximum is
    // covered and not just the way up.
    if (position == 3599) {
        keys(Qt::Key_End);
        keys(Qt::Key_Left);
    } else {
        keyThumbTo(position);
    }

    const QString m = QString::number(minutes);
    const QString s = QString::number(seconds);
    QCOMPARE(boxes(), QStringList({ m, s, m, s }));
    const TimerState &state = m_window->timerState();
    QCOMPARE(state.SetMinutes, double(minutes));
    QCOMPARE(state.SetSeconds, double(seconds));
    QCOMPARE(state.RunMinutes, double(minutes));
    QCOMPARE(state.RunSeconds, double(seconds));
    // The seconds move the dial on between minutes: 12:34 is 12/60 + 34/3600, about 0.2094 of a
    // turn.
    QCOMPARE(state.DialAngle, (minutes / 60.0 + seconds / 3600.0) * FullTurn);
}

void TestSettingTime::tabToTheSliderAndStep()
{
    // Focus needs an active window; without it focusWidget() may be null.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), slider());

    keys(Qt::Key_Right, 5);
    QCOMPARE(boxes(), QStringList({ "0", "5", "0", "5" }));
    // Five seconds of sixty are a twelfth of a turn.
    QCOMPARE(m_window->timerState().DialAngle, FullTurn / 12);
    QVERIFY(shownDial(*m_window) != unturnedDial());

    click("Command1");
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("Command1"))->text(),
             QStringLiteral("Minutes"));
    QCOMPARE(boxes(), QStringList({ "0", "0", "0", "0" }));
    QCOMPARE(shownDial(*m_window), unturnedDial());

    // The switch left the thumb where five steps of 60 had put it. One unit more is 301, which
    // minutes mode reads as 5:01.
    keys(Qt::Key_Right); // the thumb stood at 300
    QCOMPARE(boxes(), QStringList({ "5", "1", "5", "1" }));
}

void TestSettingTime::draggingToTheEnd_data()
{
    QTest::addColumn<bool>("minutesMode");
    QTest::addColumn<QStringList>("expected");
    // The same end position reads as 60 seconds or as 60 minutes. The sixty seconds aren't carried
    // over into a minute.
    QTest::newRow("seconds") << false << QStringList { "0", "60", "0", "60" };
    QTest::newRow("minutes") << true << QStringList { "60", "0", "60", "0" };
}

void TestSettingTime::draggingToTheEnd()
{
    QFETCH(bool, minutesMode);
    QFETCH(QStringList, expected);
    if (minutesMode)
        click("Command1");

    // Asks the style where the handle is, because its place and size differ between styles. The
    // option has to carry the slider's range and position, or the rectangle would be for another
    // thumb position.
    QStyleOptionSlider option;
    option.initFrom(slider());
    option.orientation = Qt::Horizontal;
    option.minimum = slider()->minimum();
    option.maximum = slider()->maximum();
    option.sliderPosition = slider()->sliderPosition();
    option.sliderValue = slider()->value();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect thumb = slider()->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderHandle, slider());
    const QPoint at = thumb.center();
    QTest::mousePress(slider(), Qt::LeftButton, {}, at);
    // Shows that the press took hold of the handle and not the groove, where the moves below would
    // drag nothing.
    QVERIFY(slider()->isSliderDown());
    // The boxes follow the thumb while it is dragged, not only on release.
    QStringList seenWhileDragging;
    // The last move always lies past the slider's right edge, so the value is held at the maximum
    // whatever the width.
    for (int x = at.x() + 20; x <= slider()->width() + 20; x += 20) {
        QTest::mouseMove(slider(), QPoint(x, at.y()));
        seenWhileDragging << text("Text1") + ":" + text("Text2");
    }
    QTest::mouseRelease(slider(), Qt::LeftButton, {}, QPoint(slider()->width() + 20, at.y()));

    QCOMPARE(slider()->value(), 3600);
    QCOMPARE(boxes(), expected);
    QCOMPARE(m_window->timerState().DialAngle, 6.2828);
    seenWhileDragging.removeDuplicates();
    // More than five different readings are asked for. If the boxes changed only on release, one
    // would be left after the duplicates are removed.
    QVERIFY2(seenWhileDragging.size() > 5, qPrintable(seenWhileDragging.join(' ')));
}

void TestSettingTime::modeSwitchClearsAndKeepsTheThumb()
{
    click("Command1");
    keyThumbTo(1800);
    QCOMPARE(boxes(), QStringList({ "30", "0", "30", "0" }));

    QSignalSpy moved(slider(), &QSlider::valueChanged);
    click("Command1");
    QCOMPARE(moved.count(), 0); // the new small step neither moves nor notifies
    QCOMPARE(boxes(), QStringList({ "0", "0", "0", "0" }));
    QCOMPARE(slider()->value(), 1800);
    QCOMPARE(slider()->singleStep(), 60);
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("Command1"))->text(),
             QStringLiteral("Seconds"));
    QCOMPARE(m_window->timerState().DialAngle, 0.0);
    QCOMPARE(shownDial(*m_window), unturnedDial());

    // Nothing is set, so Start beeps; one arrow then sets 29 or 31 seconds.
    QSignalSpy dings(m_window.get(), &Form1::dinged);
    // Start goes by the cleared time and not by the thumb, which still stands at 1800.
    click("Command2");
    QCOMPARE(dings.count(), 1);
    // One step of 60 from 1800 gives 1740, which is 29 seconds.
    keys(Qt::Key_Left);
    QCOMPARE(boxes(), QStringList({ "0", "29", "0", "29" }));

    click("Command1");
    QCOMPARE(slider()->singleStep(), 1);
    keys(Qt::Key_Right); // from 1740
    QCOMPARE(boxes(), QStringList({ "29", "1", "29", "1" }));
}

void TestSettingTime::twoSwitchesReturnToTheFirstMode()
{
    // Sets 7 seconds, so that the zeros below come from the switches and not from a new window.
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
    // A copy, so that it keeps the values from this moment while state below is read after the
    // keys and the click.
    const TimerState before = m_window->timerState();
    const QStringList boxesBefore = boxes();
    const QImage dialBefore = shownDial(*m_window);

    keys(Qt::Key_Right, 3);
    // Leaves the thumb far from the 10 seconds set, so a countdown that followed the slider would
    // differ clearly.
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
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("Command1"))->text(),
             QStringLiteral("Seconds"));
    // The refused input must not have stopped the countdown either.
    QVERIFY(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
}

void TestSettingTime::sameThumbPositionTwiceChangesNothing()
{
    keys(Qt::Key_Right, 4);
    const TimerState first = m_window->timerState();
    const QStringList boxesFirst = boxes();
    const QImage dialFirst = shownDial(*m_window);

    // Called directly because QSlider sends no valueChanged when its value stays the same.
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
    // The third tick ends the countdown. One ding in all means that Start was accepted without a
    // beep and the end was announced once.
    for (int i = 0; i < 3; ++i)
        m_window->countdown().tick();
    QCOMPARE(dings.count(), 1);
    QCOMPARE(m_window->timerState().Stopped, qint16(1));

    // The run has counted down to zero, so the 3 must come from the time that was set.
    click("Command3"); // the same time again
    QCOMPARE(text("Text1"), QStringLiteral("3"));
}

QTEST_MAIN(TestSettingTime)

#include "tst_setting_time.moc"
