// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// Faults that cannot happen with the program's own controls and values. Each ends the
// program at once with a message on standard error and a non-zero exit status; nothing
// goes on with a wrong number.

[[noreturn]] void raiseRuntimeError(const char *what);

// A floating-point result that is not finite means the step raised an invalid operation,
// a division by zero or an overflow.
double checkedFloat(double value, const char *step);

// Nearest integer, ties to even; a value outside the signed 32-bit range is an overflow.
qint32 roundToInt32(double value);

qint32 checkedAdd(qint32 a, qint32 b);
qint32 checkedSub(qint32 a, qint32 b);
