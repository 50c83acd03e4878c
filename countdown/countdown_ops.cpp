// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "countdown/countdown_ops.h"

#include "base/checked_arith.h"
#include "dial/dial_surface.h"

using Box = CountdownControls::Box;

// Runs a countdown over one shared state: a set time, a running time, a mode and a stopped flag,
// shown through text boxes and a turned dial picture. The slider fills both times, startStop turns
// the control's timer on or off, and each tick takes one from the running time until nothing is
// left. Reset copies the set time back. Slider, reset and mode changes do nothing unless Stopped
// is 1, so a running count can't be altered under the timer.
Countdown::Countdown(CountdownControls &controls, DialSurface &shownDial,
                     const DialSurface &sourceDial)
    : m_controls(controls)
    , m_shownDial(shownDial)
    , m_sourceDial(sourceDial)
{ }

void Countdown::load()
{
    loadStartValues(m_state);
}

bool Countdown::hasTimeLeft() const
{
    // Both parts count: at 1:00 the seconds are 0 but a minute remains.
    return m_state.RunSeconds > 0 || m_state.RunMinutes > 0;
}

void Countdown::redrawDial()
{
    RotateDial(m_shownDial, m_sourceDial, m_state.DialAngle, m_state.DialCorners);
}

void Countdown::startStop()
{
    // The flag flips first, so the start path below must put it back to 1 when there is nothing to
    // count.
    m_state.Stopped = m_state.Stopped == 1 ? 0 : 1;
    if (m_state.Stopped == 1) {
        m_controls.setStartStopCaption(tr("Start"));
        m_controls.setTimerEnabled(false);
        m_controls.countdownStopped();
        return;
    }
    if (hasTimeLeft()) {
        m_controls.setStartStopCaption(tr("Stop"));
        m_controls.countdownStarted();
        m_controls.setTimerEnabled(true);
        return;
    }
    // Nothing to count: one beep, and the caption never showed "Stop".
    m_controls.ding();
    m_controls.setTimerEnabled(false);
    m_state.Stopped = 1;
}

void Countdown::reset()
{
    if (m_state.Stopped != 1)
        return;
    m_state.RunMinutes = m_state.Mode == MinutesMode ? m_state.SetMinutes : 0;
    m_state.RunSeconds = m_state.SetSeconds;
    m_state.DialAngle = dialAngleOf(m_state.Mode, m_state.RunMinutes, m_state.RunSeconds);
    redrawDial();
    m_controls.setBoxText(Box::Text1, numberText(m_state.RunSeconds));
    m_controls.setBoxText(Box::Text2, numberText(m_state.RunMinutes));
}

void Countdown::tick()
{
    // The timer runs only while counting, so the tick needs no test of Stopped.
    constexpr const char *step = "counting down";
    m_state.RunSeconds = checkedFloat(m_state.RunSeconds - 1, step);
    // Borrows a minute: 1:00 gives -1 seconds, which becomes 0:59. Seconds mode has no borrow.
    if (m_state.Mode == MinutesMode && m_state.RunSeconds < 0) {
        m_state.RunSeconds = 59;
        m_state.RunMinutes = checkedFloat(m_state.RunMinutes - 1, step);
    }
    m_state.DialAngle = dialAngleOf(m_state.Mode, m_state.RunMinutes, m_state.RunSeconds);
    m_controls.setBoxText(Box::Text2, numberText(m_state.RunMinutes));
    m_controls.setBoxText(Box::Text1, numberText(m_state.RunSeconds));
    redrawDial();
    // Stopped is still 0 here, so startStop takes its stopping branch: caption, timer off,
    // countdownStopped. countdownFinished therefore comes after countdownStopped.
    if (!hasTimeLeft()) {
        m_controls.ding();
        startStop();
        m_controls.countdownFinished();
    }
}

void Countdown::slider()
{
    if (m_state.Stopped != 1)
        return;
    const qint32 position = m_controls.sliderPosition();
    // Position 90 means 1:30 in minutes mode, but 1 second in seconds mode, where 60 slider units
    // make one second and the remainder is dropped.
    if (m_state.Mode == MinutesMode) {
        m_state.SetMinutes = position / 60;
        m_state.SetSeconds = position % 60;
    } else {
        m_state.SetMinutes = 0;
        m_state.SetSeconds = position / 60;
    }
    m_state.DialAngle = dialAngleOf(m_state.Mode, m_state.SetMinutes, m_state.SetSeconds);
    redrawDial();
    m_state.RunSeconds = m_state.SetSeconds;
    m_state.RunMinutes = m_state.SetMinutes;
    m_controls.setBoxText(Box::Text1, numberText(m_state.RunSeconds));
    m_controls.setBoxText(Box::Text2, numberText(m_state.RunMinutes));
    m_controls.setBoxText(Box::Text4, numberText(m_state.SetSeconds));
    m_controls.setBoxText(Box::Text3, numberText(m_state.SetMinutes));
}

void Countdown::modeSwitch()
{
    if (m_state.Stopped != 1)
        return;
    m_state.RunSeconds = 0;
    m_state.RunMinutes = 0;
    m_state.SetSeconds = 0;
    m_state.SetMinutes = 0;
    display();
    // Uses the old mode, as Mode changes only below; both times are already zero.
    m_state.DialAngle = dialAngleOf(m_state.Mode, m_state.SetMinutes, m_state.SetSeconds);
    redrawDial();
    m_state.Mode = m_state.Mode == MinutesMode ? SecondsMode : MinutesMode;
    const bool minutes = m_state.Mode == MinutesMode;
    m_controls.setModeCaption(minutes ? tr("Minutes") : tr("Seconds"));
    // One step is one second in either mode, since seconds mode divides the position by 60.
    m_controls.setSliderSingleStep(minutes ? 1 : 60);
}

void Countdown::display()
{
    m_controls.setBoxText(Box::Text1, numberText(m_state.RunSeconds));
    m_controls.setBoxText(Box::Text2, numberText(m_state.RunMinutes));
    m_controls.setBoxText(Box::Text3, numberText(m_state.SetMinutes));
    m_controls.setBoxText(Box::Text4, numberText(m_state.SetSeconds));
}
