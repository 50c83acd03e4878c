// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "countdown/timer_state.h"

#include "base/checked_arith.h"

#include <algorithm>

// Gives a countdown its start values and works out its dial angle, the share already run and its
// box text, keeping no state between calls.
void loadStartValues(TimerState &state)
{
    state.SetSeconds = 10;
    state.SetMinutes = 0;
    state.Mode = SecondsMode;
    state.Stopped = 1;
}

double dialAngleOf(qint16 mode, double minutes, double seconds)
{
    constexpr const char *step = "computing the dial angle";
    if (mode == MinutesMode) {
        // Seconds move the dial between minute marks: 12:30 is 0.2 + 0.00833 turns, an angle of
        // about 1.309.
        const double turns = checkedFloat(
            checkedFloat(minutes / 60, step) + checkedFloat(seconds / 3600, step), step);
        return checkedFloat(turns * FullTurn, step);
    }
    return checkedFloat(checkedFloat(seconds / 60, step) * FullTurn, step);
}

double runFraction(const TimerState &state)
{
    auto inSeconds = [&state](double minutes, double seconds) {
        return state.Mode == MinutesMode ? minutes * 60 + seconds : seconds;
    };
    const double set = inSeconds(state.SetMinutes, state.SetSeconds);
    // Also keeps the division below from dividing by zero.
    if (set <= 0)
        return 0;
    // With 10 seconds set and 4 left this is 1 - 0.4 = 0.6.
    return std::clamp(1 - inSeconds(state.RunMinutes, state.RunSeconds) / set, 0.0, 1.0);
}

QString numberText(double value)
{
    return QString::number(value, 'f', 0);
}
