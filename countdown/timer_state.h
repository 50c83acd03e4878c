// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dial/dial_rotation.h"

#include <QString>
#include <QtGlobal>

// One turn of the dial. Deliberately 6.2828 rather than 2 pi: a full 60 seconds or
// 60 minutes stops a fiftieth of a degree short of a whole turn.
inline constexpr double FullTurn = 6.2828;

inline constexpr qint16 SecondsMode = 0;
inline constexpr qint16 MinutesMode = 1;

// The countdown's fields. Times are doubles that always hold whole numbers.
struct TimerState
{
    qint16 Mode = 0;
    qint16 Stopped = 0; // tested only for equal to 1 (idle)
    double SetMinutes = 0;
    double SetSeconds = 0;
    double RunMinutes = 0;
    double RunSeconds = 0;
    double DialAngle = 0; // radians, clockwise on the screen
    DialCornerArray DialCorners {};
};

// The start values the window's load gives: seconds mode, idle, 10 seconds set although the
// boxes and the slider still show 0 until something writes them.
void loadStartValues(TimerState &state);

// The angle that brings the time's number under the mark: seconds in seconds mode,
// minutes in minutes mode.
double dialAngleOf(qint16 mode, double minutes, double seconds);

// The fraction of the set time already run, 0 to 1, for the launcher's progress; 0 where no
// time is set.
double runFraction(const TimerState &state);

// A whole time value as a box shows it: plain digits, "0", "10", "60".
QString numberText(double value);
