// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "timer_state.h"

#include "checked_arith.h"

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
        const double turns = checkedFloat(
            checkedFloat(minutes / 60, step) + checkedFloat(seconds / 3600, step), step);
        return checkedFloat(turns * FullTurn, step);
    }
    return checkedFloat(checkedFloat(seconds / 60, step) * FullTurn, step);
}

QString numberText(double value)
{
    return QString::number(value, 'f', 0);
}
