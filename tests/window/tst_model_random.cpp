// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Random user actions and ticks on the real window, checked after every step against a small
// reference model of how the countdown behaves. Each row is one fixed seed; a failure names
// the seed and the step, and `tst_model_random run:"seed N"` replays it.
// TOCKALOO_MODEL_STEPS sets the steps per seed (default 12500).
#include "countdown/timer_state.h"
#include "support/test_support.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using namespace TestSupport;

namespace {

// How the timer behaves as a user sees it, written afresh rather than taken from the code.
struct Model
{
    bool minutesMode = false;
    bool counting = false;
    // As in the window, 10 seconds are set but none are loaded to run, so Start before Reset or a
    // slider move just beeps.
    double setMinutes = 0, setSeconds = 10, runMinutes = 0, runSeconds = 0;
    double angle = 0;
    // The last box starts at 0 although setSeconds is 10, because the set boxes are first written
    // when the thumb moves.
    QString boxes[4] = { "0", "0", "0", "0" }; // Text1..Text4: run s, run m, set m, set s
    QString modeCaption = "Seconds";
    QString startCaption = "Start";
    // Slider positions per arrow key. Both values stand for one second: 60 sixtieths of a second
    // in seconds mode, one sixtieth of a minute in minutes mode.
    int smallStep = 60;
    int position = 0;
    int beeps = 0;

    static QString text(double v) { return QString::number(qint64(v)); }
    double angleOf(double m, double s) const
    {
        // The turn is written out instead of using FullTurn, so a wrong constant in the program
        // would show up. In minutes mode 1:30 gives (1 / 60 + 30 / 3600) * 6.2828 = 0.15707.
        return minutesMode ? (m / 60 + s / 3600) * 6.2828 : s / 60 * 6.2828;
    }
    bool timeLeft() const { return runSeconds > 0 || runMinutes > 0; }

    void startStopButton()
    {
        // Stopping leaves the run time alone, so the next start resumes from it. With no time left
        // the button beeps and the model stays idle.
        if (counting) {
            counting = false;
            startCaption = "Start";
        } else if (timeLeft()) {
            counting = true;
            startCaption = "Stop";
        } else {
            ++beeps;
        }
    }
    void resetButton()
    {
        if (counting)
            return;
        // Copies the set time to the run time and rewrites the run boxes; the set boxes and the
        // thumb stay as they are.
        runMinutes = minutesMode ? setMinutes : 0;
        runSeconds = setSeconds;
        angle = angleOf(runMinutes, runSeconds);
        boxes[0] = text(runSeconds);
        boxes[1] = text(runMinutes);
    }
    void tick()
    {
        // Takes the second off first and borrows afterwards: 1:00 becomes 1:-1, then 0:59. The
        // caller must tick just while counting, since at 0:00 in minutes mode the borrow would
        // make the minutes negative.
        runSeconds -= 1;
        if (minutesMode && runSeconds < 0) {
            runSeconds = 59;
            runMinutes -= 1;
        }
        angle = angleOf(runMinutes, runSeconds);
        boxes[0] = text(runSeconds);
        boxes[1] = text(runMinutes);
        // The tick that reaches 0:00 also ends the run, so 0:01 needs one tick and not a further
        // one at zero.
        if (!timeLeft()) {
            ++beeps;
            counting = false;
            startCaption = "Start";
        }
    }
    void thumbMovedTo(int p)
    {
        // The thumb moves even during a countdown, so its position is recorded before the early
        // return; the times are left alone.
        position = p;
        if (counting)
            return;
        setMinutes = minutesMode ? p / 60 : 0;
        // Whole-number division and remainder: position 61 is 1:01 in minutes mode and 1 second in
        // seconds mode. The top position, 3600, is 60:00 or 60 seconds.
        setSeconds = minutesMode ? p % 60 : p / 60;
        angle = angleOf(setMinutes, setSeconds);
        runMinutes = setMinutes;
        runSeconds = setSeconds;
        boxes[0] = boxes[3] = text(setSeconds);
        boxes[1] = boxes[2] = text(setMinutes);
    }
    void modeButton()
    {
        if (counting)
            return;
        // The times go to zero but the thumb stays where it was, so position and set time disagree
        // until the thumb next moves.
        setMinutes = setSeconds = runMinutes = runSeconds = 0;
        angle = 0;
        for (QString &box : boxes)
            box = "0";
        minutesMode = !minutesMode;
        modeCaption = minutesMode ? "Minutes" : "Seconds";
        smallStep = minutesMode ? 1 : 60;
    }
};

bool isWhole(double v)
{
    // The finite check is needed because infinity equals its own floor.
    return std::isfinite(v) && v == std::floor(v);
}

} // namespace

// Applies each random action to the window and to the model, then compares the two. The model
// predicts the outcome by itself, so an error in the window cannot leak into the expected values.
class TestModelRandom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data();
    void run();

private:
    // Returns an empty string when window and model agree, otherwise all the differences joined
    // into one line.
    QString compare(const Form1 &window, const Model &model, int dings) const;
};

void TestModelRandom::run_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

QString TestModelRandom::compare(const Form1 &window, const Model &model, int dings) const
{
    QStringList problems;
    auto check = [&problems](const QString &what, const auto &actual, const auto &expected) {
        if (!(actual == expected))
            problems << QStringLiteral("%1 is %2, expected %3")
                            .arg(what, QVariant::fromValue(actual).toString(),
                                 QVariant::fromValue(expected).toString());
    };
    // Same order as Model::boxes, which is compared by index.
    static const char *const boxNames[] = { "Text1", "Text2", "Text3", "Text4" };
    for (int i = 0; i < 4; ++i)
        check(QLatin1String(boxNames[i]),
              window.findChild<QLineEdit *>(QLatin1String(boxNames[i]))->text(), model.boxes[i]);
    check("Command1", window.findChild<QPushButton *>("Command1")->text(), model.modeCaption);
    check("Command2", window.findChild<QPushButton *>("Command2")->text(), model.startCaption);
    check("Timer1 active", window.findChild<QTimer *>("Timer1")->isActive(), model.counting);
    const auto *slider = window.findChild<QSlider *>("Slider1");
    check("small step", slider->singleStep(), model.smallStep);
    // The position, not the value, follows the mouse during a drag, so this check holds in the
    // middle of one too.
    check("thumb", slider->sliderPosition(), model.position);
    if (!slider->isSliderDown())
        check("slider value", slider->value(), model.position);
    check("beeps", dings, model.beeps);

    const TimerState &s = window.timerState();
    check("Stopped", int(s.Stopped), model.counting ? 0 : 1);
    check("Mode", int(s.Mode), model.minutesMode ? 1 : 0);
    // qFuzzyCompare is relative and of no use near zero. Adding 1 to both sides turns it into an
    // absolute tolerance, so tiny rounding errors around angle 0 pass.
    if (!qFuzzyCompare(1 + s.DialAngle, 1 + model.angle))
        problems
            << QStringLiteral("DialAngle is %1, expected %2").arg(s.DialAngle).arg(model.angle);
    // 60 is allowed because the right end of the slider gives 60 seconds or 60 minutes.
    for (double t : { s.SetMinutes, s.SetSeconds, s.RunMinutes, s.RunSeconds })
        if (!isWhole(t) || t < 0 || t > 60)
            problems << QStringLiteral("time value %1 is not a whole number in range").arg(t);
    if (s.Mode == MinutesMode && (s.SetSeconds > 59 || s.RunSeconds > 59))
        problems << QStringLiteral("seconds above 59 in minutes mode");
    return problems.join(QStringLiteral("; "));
}

void TestModelRandom::run()
{
    QFETCH(quint32, seed);
    const int steps = qEnvironmentVariableIsSet("TOCKALOO_MODEL_STEPS")
                          ? qEnvironmentVariableIntValue("TOCKALOO_MODEL_STEPS")
                          : 12500;

    // The seed fixes all the choices below. Adding, removing or reordering a draw changes what
    // every seed replays.
    QRandomGenerator random(seed);
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy dings(&window, &Form1::dinged);
    auto *slider = window.findChild<QSlider *>("Slider1");
    auto button = [&window](const char *name) {
        return window.findChild<QPushButton *>(QLatin1String(name));
    };
    Model model;

    // Where the thumb goes is predicted from the action alone, never read back from the
    // slider, so a slider that fails to move fails the comparison.
    auto thumbTo = [&model](int target) {
        target = std::clamp(target, 0, 3600);
        // No change of position means no change of time. With the thumb at 3600, a mode click
        // clears the times, and the End key then must leave them at zero.
        if (target != model.position)
            model.thumbMovedTo(target);
    };
    const Qt::Key keys[] = { Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                             Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End };
    QStringList recent;

    for (int step = 0; step < steps; ++step) {
        QString action;
        // Shares in percent: tick 30, Start/Stop 10, Reset 8, mode 6, keys 26, wheel or track 4,
        // drag 10, typing 6.
        const int choice = random.bounded(100);
        if (choice < 30) {
            action = "tick";
            // The timer delivers ticks only while it runs.
            if (model.counting) {
                window.countdown().tick();
                model.tick();
            }
        } else if (choice < 40) {
            action = "click Start/Stop";
            QTest::mouseClick(button("Command2"), Qt::LeftButton);
            model.startStopButton();
        } else if (choice < 48) {
            action = "click Reset";
            QTest::mouseClick(button("Command3"), Qt::LeftButton);
            model.resetButton();
        } else if (choice < 54) {
            action = "click mode";
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
            model.modeButton();
        } else if (choice < 80) {
            const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
            action = QStringLiteral("key ") + QKeySequence(key).toString();
            slider->setFocus();
            // Worked out from the model before the key is sent; thumbTo() then clamps it to the
            // slider's range.
            int target = model.position;
            switch (key) {
            case Qt::Key_Left:
            case Qt::Key_Down:
                target -= model.smallStep;
                break;
            case Qt::Key_Right:
            case Qt::Key_Up:
                target += model.smallStep;
                break;
            case Qt::Key_PageUp:
                // A page is 300 positions: five seconds in seconds mode, five minutes in minutes
                // mode.
                target += 300;
                break;
            case Qt::Key_PageDown:
                target -= 300;
                break;
            case Qt::Key_Home:
                target = 0;
                break;
            // Key_End, the one key of the table not named above.
            default:
                target = 3600;
                break;
            }
            QTest::keyClick(slider, key);
            thumbTo(target);
        } else if (choice < 84) {
            // A click in the track pages toward it; a notch of the wheel is three small steps.
            const QRect thumb = thumbRect(slider);
            const bool wheel = random.bounded(2) == 0;
            const bool up = random.bounded(2) == 0;
            if (wheel) {
                action = up ? "wheel up" : "wheel down";
                const QPoint at = thumb.center();
                // An angle delta of 120 is one notch of an ordinary mouse wheel.
                QWheelEvent notch(at, slider->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(slider, &notch);
                // In seconds mode this is 3 * 60 = 180 positions, or three seconds.
                thumbTo(model.position + (up ? 3 : -3) * model.smallStep);
            } else if ((up && thumb.right() < slider->width() - 3) || (!up && thumb.left() > 2)) {
                action = up ? "click the track right" : "click the track left";
                // The upper bound is exclusive. To the right x runs from two pixels past the
                // thumb's last pixel to the slider's edge, to the left from 0 to two pixels before
                // the thumb; the condition above keeps both ranges from being empty.
                const int x = up ? random.bounded(thumb.right() + 2, slider->width())
                                 : random.bounded(0, thumb.left() - 1);
                QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, thumb.center().y()));
                thumbTo(model.position + (up ? 300 : -300));
            }
        } else if (choice < 94) {
            action = "drag";
            const QRect thumb = thumbRect(slider);
            // The distance from the thumb's left edge to this point stays the same through the
            // drag, so it is taken off the mouse position to find the thumb.
            const QPoint from = thumb.center();
            QTest::mousePress(slider, Qt::LeftButton, {}, from);
            QPoint to = from;
            for (int moves = random.bounded(1, 4); moves > 0; --moves) {
                // Reaches up to ten pixels beyond both ends, to see the thumb stop at 0 and 3600.
                to = QPoint(random.bounded(-10, slider->width() + 10), from.y());
                QTest::mouseMove(slider, to);
                // Tracking is off: the thumb moves and the time follows it; the value waits.
                thumbTo(sliderValueAtThumbLeft(slider, to.x() - (from.x() - thumb.left())));
                const QString problems = compare(window, model, int(dings.count()));
                QVERIFY2(problems.isEmpty(),
                         qPrintable(QStringLiteral("seed %1, step %2 (dragging): %3")
                                        .arg(seed)
                                        .arg(step)
                                        .arg(problems)));
            }
            // The model is not touched here: letting go brings the slider's value up to the thumb
            // but must not change the time again.
            QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
        } else {
            action = "type into a box";
            const char *names[] = { "Text1", "Text2", "Text3", "Text4" };
            auto *box = window.findChild<QLineEdit *>(QLatin1String(names[random.bounded(4)]));
            box->setFocus();
            // The model is left alone, so the comparison below fails if the typed digits alter a
            // box or a time.
            QTest::keyClicks(box, QString::number(random.bounded(100)));
        }
        recent << action;
        // Keeps the last eight actions for the failure message, as a difference may stem from an
        // earlier step.
        if (recent.size() > 8)
            recent.removeFirst();

        const QString problems = compare(window, model, int(dings.count()));
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, step %2 (%3): %4\n   last actions: %5")
                                .arg(seed)
                                .arg(step)
                                .arg(action, problems, recent.join(QStringLiteral(", ")))));
    }
}

QTEST_MAIN(TestModelRandom)

#include "tst_model_random.moc"
