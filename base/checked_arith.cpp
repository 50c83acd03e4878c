// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "base/checked_arith.h"

#include <QCoreApplication>
#include <QString>
#include <QtNumeric>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

void raiseRuntimeError(const char *what)
{
    // What failed is for a bug report, and stays as written.
    const QString line = QCoreApplication::translate("CheckedArith", "run-time error: %1");
    std::fprintf(stderr, "tockaloo: %s\n", qUtf8Printable(line.arg(QString::fromUtf8(what))));
    std::fflush(stderr);
    // No unwinding: the window and its timer must not run another step with a bad value.
    std::_Exit(EXIT_FAILURE);
}

double checkedFloat(double value, const char *step)
{
    if (!std::isfinite(value))
        raiseRuntimeError(step);
    return value;
}

qint32 roundToInt32(double value)
{
    // nearbyint rounds ties to even in the default rounding mode, which the program never changes.
    const double rounded = std::nearbyint(value);
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    if (!(rounded >= lowest && rounded <= highest))
        raiseRuntimeError("a value outside the 32-bit integer range was rounded");
    return static_cast<qint32>(rounded);
}

qint32 checkedAdd(qint32 a, qint32 b)
{
    qint32 sum;
    if (qAddOverflow(a, b, &sum))
        raiseRuntimeError("32-bit integer overflow in an addition");
    return sum;
}

qint32 checkedSub(qint32 a, qint32 b)
{
    qint32 difference;
    if (qSubOverflow(a, b, &difference))
        raiseRuntimeError("32-bit integer overflow in a subtraction");
    return difference;
}
