// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The order and choice of writes of each countdown operation, seen through a recording
// stand-in for the window's controls and a real dial surface.
#include "countdown/countdown_ops.h"
#include "dial/dial_surface.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QTest>

#include <functional>

namespace {

// Runs a real Countdown against a recorder that turns each write to the controls and each dial
// refresh into one line of text, so that a test can compare their order as a list. The recorder is
// both the controls and the surface drawn on, which puts dial and control writes into the same
// log. Each data row holds a setup, an operation and the expected lines; writes() clears the log
// between the two, so only the operation's writes count. The slider is the one input: a step sets
// position before it calls slider().
class Recorder : public CountdownControls, public DialSurface
{
public:
    Recorder()
        : DialSurface(TestSupport::dialMaster())
    { }

    void setBoxText(Box box, const QString &text) override
    {
        // Indexed by the numeric value of the box, so the names must stand in the order of the Box
        // enumerators.
        static const char *const names[] = { "Text1", "Text2", "Text3", "Text4" };
        log << QStringLiteral("%1=%2").arg(QLatin1String(names[int(box)]), text);
    }
    void setStartStopCaption(const QString &caption) override { log << "Command2=" + caption; }
    void setModeCaption(const QString &caption) override { log << "Command1=" + caption; }
    void setTimerEnabled(bool enabled) override
    {
        // Kept besides the log because writes() compares the timer's latest setting with the
        // countdown's state, and the log loses what the setup did.
        timerEnabled = enabled;
        log << (enabled ? QStringLiteral("timer on") : QStringLiteral("timer off"));
    }
    qint32 sliderPosition() const override { return position; }
    void setSliderSingleStep(qint32 step) override { log << QStringLiteral("step=%1").arg(step); }
    void countdownStarted() override { log << QStringLiteral("started"); }
    void countdownStopped() override { log << QStringLiteral("stopped"); }
    void ding() override { log << QStringLiteral("ding"); }
    void countdownFinished() override { log << QStringLiteral("finished"); }
    void refresh() override { log << QStringLiteral("dial"); }

    QStringList log;
    qint32 position = 0;
    bool timerEnabled = false;
};

using Steps = std::function<void(Countdown &, Recorder &)>;

} // namespace

// Lets the data table carry functions through addColumn and QFETCH. The macro belongs outside the
// namespace.
Q_DECLARE_METATYPE(Steps)

class TestCountdownOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writes_data();
    void writes();
};

void TestCountdownOps::writes_data()
{
    QTest::addColumn<Steps>("setup");
    QTest::addColumn<Steps>("operation");
    QTest::addColumn<QStringList>("expected");

    const Steps nothing = [](Countdown &, Recorder &) {
        // The window as it starts.
    };
    const Steps loaded = [](Countdown &c, Recorder &) { c.reset(); };
    const Steps counting = [](Countdown &c, Recorder &) {
        c.reset();
        c.startStop();
    };
    // Leaves 1:01 on a running countdown: in minutes mode a slider position is a number of
    // seconds, so 61 is one minute and one second.
    const Steps minutesAt = [](Countdown &c, Recorder &r) {
        c.modeSwitch();
        r.position = 61;
        c.slider();
        c.reset();
        c.startStop();
    };
    // Wraps a plain member function as Steps, for operations that need nothing from the recorder.
    auto run = [](void (Countdown::*op)()) {
        return Steps([op](Countdown &c, Recorder &) { (c.*op)(); });
    };

    // Reset before anything else loads the 10 seconds the boxes do not show yet.
    QTest::newRow("reset after start-up")
        << nothing << run(&Countdown::reset) << QStringList { "dial", "Text1=10", "Text2=0" };
    QTest::newRow("start with time left") << loaded << run(&Countdown::startStop)
                                          << QStringList { "Command2=Stop", "started", "timer on" };
    // The start is refused: no caption change and no "started", just the bell and the timer
    // switched off.
    QTest::newRow("start with no time left")
        << nothing << run(&Countdown::startStop) << QStringList { "ding", "timer off" };
    QTest::newRow("stop") << counting << run(&Countdown::startStop)
                          << QStringList { "Command2=Start", "timer off", "stopped" };
    // A tick writes the minutes (Text2) before the seconds (Text1), and the dial last.
    QTest::newRow("tick") << counting << run(&Countdown::tick)
                          << QStringList { "Text2=0", "Text1=9", "dial" };
    // The setup's own tick goes from 1:01 to 1:00, so the recorded one has to borrow from the
    // minutes to reach 0:59.
    QTest::newRow("tick with the borrow") << Steps([minutesAt](Countdown &c, Recorder &r) {
        minutesAt(c, r);
        c.tick();
    }) << run(&Countdown::tick) << QStringList { "Text2=0", "Text1=59", "dial" };
    // The slider alone loads the time to run; no reset is needed before the start.
    QTest::newRow("tick from 2:00") << Steps([](Countdown &c, Recorder &r) {
        c.modeSwitch();
        r.position = 120;
        c.slider();
        c.startStop();
    }) << run(&Countdown::tick) << QStringList { "Text2=1", "Text1=59", "dial" };
    // The first run gets down to 9 and is stopped. The reset must bring back the full 10, so the
    // next tick shows 9 again; going on from the old time would show 8.
    QTest::newRow("stop, reset, start") << Steps([](Countdown &c, Recorder &) {
        c.reset();
        c.startStop();
        c.tick();
        c.startStop();
        c.reset();
    }) << Steps([](Countdown &c, Recorder &) {
        c.startStop();
        c.tick();
    }) << QStringList { "Command2=Stop", "started", "timer on", "Text2=0", "Text1=9", "dial" };
    // In seconds mode 60 slider units make one second, so position 60 runs out in a single tick.
    // That tick still shows zero and draws the dial before the bell and the stop.
    QTest::newRow("last tick") << Steps([](Countdown &c, Recorder &r) {
        r.position = 60;
        c.slider();
        c.startStop();
    }) << run(&Countdown::tick) << QStringList { "Text2=0", "Text1=0",        "dial",
                                                 "ding",    "Command2=Start", "timer off",
                                                 "stopped", "finished" };
    // 1830 / 60 is 30.5, and the half second is dropped: both pairs of boxes show 30 seconds and 0
    // minutes.
    QTest::newRow("slider in seconds mode") << nothing << Steps([](Countdown &c, Recorder &r) {
        r.position = 1830;
        c.slider();
    }) << QStringList { "dial", "Text1=30", "Text2=0", "Text4=30", "Text3=0" };
    // The countdown starts in seconds mode, so the first switch leads to minutes. The slider's
    // step goes from 60 to 1, which is one second in either mode.
    QTest::newRow("mode switch") << loaded << run(&Countdown::modeSwitch)
                                 << QStringList { "Text1=0", "Text2=0", "Text3=0",
                                                  "Text4=0", "dial",    "Command1=Minutes",
                                                  "step=1" };
    QTest::newRow("mode switch back")
        << Steps([](Countdown &c, Recorder &) { c.modeSwitch(); }) << run(&Countdown::modeSwitch)
        << QStringList { "Text1=0", "Text2=0",          "Text3=0", "Text4=0",
                         "dial",    "Command1=Seconds", "step=60" };
    // This row and the two after it expect no writes at all, which also makes writes() check that
    // the state stayed the same.
    QTest::newRow("reset while counting") << counting << run(&Countdown::reset) << QStringList {};
    QTest::newRow("slider while counting") << counting << Steps([](Countdown &c, Recorder &r) {
        r.position = 600;
        c.slider();
    }) << QStringList {};
    QTest::newRow("mode switch while counting")
        << counting << run(&Countdown::modeSwitch) << QStringList {};
}

void TestCountdownOps::writes()
{
    QFETCH(Steps, setup);
    QFETCH(Steps, operation);
    QFETCH(QStringList, expected);

    Recorder controls;
    // A separate surface with the same picture: the recorder's own is drawn on, and the source has
    // to stay unturned.
    const DialSurface source(controls.image());
    Countdown countdown(controls, controls, source);
    countdown.load();
    setup(countdown, controls);
    // Taken after the setup, so the comparison below covers the operation alone.
    const TimerState before = countdown.state();
    controls.log.clear();

    operation(countdown, controls);

    QCOMPARE(controls.log, expected);
    // Idle and counting: Stopped, the timer and the caption always agree.
    QCOMPARE(countdown.state().Stopped == 0, controls.timerEnabled);
    // An empty log could still hide a silent change of state, which would show up only at a later
    // tick or stop.
    if (expected.isEmpty()) {
        QCOMPARE(countdown.state().RunSeconds, before.RunSeconds);
        QCOMPARE(countdown.state().SetSeconds, before.SetSeconds);
        QCOMPARE(countdown.state().Mode, before.Mode);
        QCOMPARE(countdown.state().DialAngle, before.DialAngle);
    }
}

QTEST_MAIN(TestCountdownOps)

#include "tst_countdown_ops.moc"
