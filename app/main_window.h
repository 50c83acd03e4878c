// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

// How the parts meet: Form1 is the one window. It owns the controls, and a Countdown that
// holds the timer state and every operation on it. The window binds each control event to
// one operation (click of Command2 -> startStop, Command3 -> reset, Command1 -> modeSwitch,
// Timer1 -> tick, Slider1 -> slider) and serves as the countdown's CountdownControls: the
// operations write boxes, captions, the timer and the slider's small step through it. The
// countdown turns the dial itself with RotateDial, from the hidden Picture1 into the shown
// Picture2; both are PictureBoxes, widgets over a DialSurface's persistent image, kept at
// the resolution of the window's screen. The Bell rings on a thread of its own; Attention
// signals the end outside the window when the window is not the active one. While counting,
// the SleepInhibitor keeps the machine awake and the LauncherEntry shows the progress.
// ARCHITECTURE.md has the whole layout and the path of a ring.

#include "countdown/countdown_ops.h"
#include "desktop/launcher_entry.h"
#include "sound/bell.h"

#include <QWidget>

class Attention;
class PictureBox;
class SleepInhibitor;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

class Form1 : public QWidget, private CountdownControls
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    // The bell benchmark compares a stream made ready at Start with one made at the ring.
    explicit Form1(Bell::StreamAt streamAt, QWidget *parent = nullptr);
    ~Form1() override;

    // Sounds one beep.
    void ding() override;
    // Writes the four time values into their boxes.
    void display();

    // The countdown the controls drive; tests and benchmarks run its operations directly.
    Countdown &countdown() { return m_countdown; }
    const TimerState &timerState() const { return m_countdown.state(); }
    // "1 minute 30 seconds", in the user's language: what the slider says it is set to.
    static QString timeInWords(qint32 minutes, qint32 seconds);
    Bell &bell() { return m_bell; }

Q_SIGNALS:
    // Emitted once for every beep as it is asked for, whether or not a sound can be played.
    void dinged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Picks the dial pictures made for the screen's pixel ratio and draws the dial again.
    void followScreen();
    // Tells assistive technology the set time in words; the slider's position is in units
    // that change with the mode.
    void describeSetTime();
    // Tells assistive technology what the dial shows: the run time, in words.
    void describeRunTime();

    void setBoxText(Box box, const QString &text) override;
    void setStartStopCaption(const QString &caption) override;
    void setModeCaption(const QString &caption) override;
    void setTimerEnabled(bool enabled) override;
    void countdownStarted() override;
    void countdownStopped() override;
    qint32 sliderPosition() const override;
    void setSliderSingleStep(qint32 step) override;
    void countdownFinished() override;

    QLabel *Label1;
    PictureBox *Picture2;
    PictureBox *Picture1;
    QSlider *Slider1;
    QPushButton *Command2;
    QPushButton *Command3;
    QLineEdit *Text2;
    QLineEdit *Text1;
    QLabel *Label2;
    QLabel *Label4;
    QLabel *Label6;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QLabel *Label5;
    QLabel *Label3;
    QLabel *Label7;
    QPushButton *Command1;
    QLabel *Label8;
    QTimer *Timer1;

    Bell m_bell;
    LauncherEntry m_launcher;
    Attention *m_attention;
    SleepInhibitor *m_inhibitor;
    Countdown m_countdown;
    int m_dialScale = 0;
};
