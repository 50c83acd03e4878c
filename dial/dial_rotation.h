// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPoint>

#include <array>

class DialSurface;
class QImage;

static_assert(sizeof(int) == 4, "dial points are signed 32-bit pairs");

// Where the source's upper-left, upper-right and lower-left corners land in the destination.
using DialCornerArray = std::array<QPoint, 3>;

// Turns point about (cx, cy) by angle radians, clockwise on the screen for a positive angle.
// The point is overwritten with the result, which is also returned.
QPoint RotatePoint(qint32 cx, qint32 cy, QPoint &point, double angle);

// Draws source turned by angle about its centre into destination, then refreshes
// destination. corners is working storage, rewritten on every call.
void RotateDial(DialSurface &destination, const DialSurface &source, double angle,
                DialCornerArray &corners);

// Maps the whole of source onto the parallelogram given by corners: no blending and no
// smoothing, only pixels inside the parallelogram are written, and whatever falls outside
// destination is clipped.
void copyToParallelogram(QImage &destination, const DialCornerArray &corners, const QImage &source);

// The ways copyToParallelogram can walk a turned picture, all giving the same pixels: one
// pixel at a time, or eight at a time with AVX2's gather.
enum class DialCopyPath { Plain, Avx2 };

// The paths this processor can take, Plain first; copyToParallelogram takes the last.
QList<DialCopyPath> dialCopyPaths();

// copyToParallelogram along the given path, or the plain one where the processor lacks it.
void copyToParallelogram(QImage &destination, const DialCornerArray &corners, const QImage &source,
                         DialCopyPath path);
