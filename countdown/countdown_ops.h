// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "countdown/timer_state.h"

#include <QCoreApplication>

class DialSurface;
class QString;

// What the countdown needs of the window's controls. Each operation writes exactly the
// controls it is meant to, in its own order, so these are single writes, not a view.
class CountdownControls
{
public:
    enum class Box {
        Text1, // run seconds
        Text2, // run minutes
        Text3, // set minutes
        Text4, // set seconds
    };

    virtual void setBoxText(Box box, const QString &text) = 0;
    virtual void setStartStopCaption(const QString &caption) = 0;
    virtual void setModeCaption(const QString &caption) = 0;
    // Enabling starts a fresh period; once disabled no further tick arrives.
    virtual void setTimerEnabled(bool enabled) = 0;
    // Counting starts (or resumes), just before the timer is enabled; counting stops (Stop,
    // or the end), just after it is disabled. Start with no time left counts nothing.
    virtual void countdownStarted() = 0;
    virtual void countdownStopped() = 0;
    virtual qint32 sliderPosition() const = 0;
    // Must not move the thumb nor notify.
    virtual void setSliderSingleStep(qint32 step) = 0;
    virtual void ding() = 0;
    // The tick has brought the countdown to its end, after the bell and the stop.
    virtual void countdownFinished() = 0;

protected:
    ~CountdownControls() = default;
};

// The countdown's operations on its state. Only startStop() changes Stopped, the timer and
// the Start/Stop caption; only modeSwitch() changes Mode, the mode caption and the small step.
class Countdown
{
    // The captions it sets are in the user's language.
    Q_DECLARE_TR_FUNCTIONS(Countdown)

public:
    Countdown(CountdownControls &controls, DialSurface &shownDial, const DialSurface &sourceDial);

    const TimerState &state() const { return m_state; }

    void load();
    void startStop();
    void reset();
    void tick();
    void slider();
    void modeSwitch();
    void display();
    // Draws the dial again at DialAngle, as for a screen of another pixel ratio.
    void redrawDial();

private:
    bool hasTimeLeft() const;

    TimerState m_state;
    CountdownControls &m_controls;
    DialSurface &m_shownDial;
    const DialSurface &m_sourceDial;
};
