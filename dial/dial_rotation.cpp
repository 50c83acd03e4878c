// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "dial/dial_rotation.h"

#include "base/checked_arith.h"
#include "dial/dial_surface.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>

// Turns a picture about its centre by moving three of its corners and having QPainter map the
// picture onto the parallelogram they span. RotateDial takes the corners from the source's size,
// passes each through RotatePoint, then draws and refreshes the destination; the fourth corner
// follows from the other three. Corners are rounded to whole pixels.
QPoint RotatePoint(qint32 cx, qint32 cy, QPoint &point, double angle)
{
    const qint32 dx = checkedSub(point.x(), cx);
    const qint32 dy = checkedSub(point.y(), cy);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // A quarter turn of (217, 0) about (108, 108): dx is 109 and dy is -108, so the turned offset
    // is (108, 109) and the point becomes (216, 217).
    const double turnedX = checkedFloat(cosine * dx - sine * dy, "turning a dial corner");
    const double turnedY = checkedFloat(sine * dx + cosine * dy, "turning a dial corner");
    point = QPoint(checkedAdd(roundToInt32(turnedX), cx), checkedAdd(roundToInt32(turnedY), cy));
    return point;
}

void RotateDial(DialSurface &destination, const DialSurface &source, double angle,
                DialCornerArray &corners)
{
    const QImage &sourceImage = source.image();
    if (sourceImage.isNull() || destination.image().isNull())
        raiseRuntimeError("a dial picture has no image");

    const qint32 width = sourceImage.width();
    const qint32 height = sourceImage.height();
    // The order is fixed: copyToParallelogram() reads them as upper left, upper right, lower left.
    corners = { QPoint(0, 0), QPoint(width, 0), QPoint(0, height) };

    // An odd size puts the centre on the even side of the half: 217 gives 108.
    const qint32 cx = roundToInt32(checkedFloat(width / 2.0, "halving the dial width"));
    const qint32 cy = roundToInt32(checkedFloat(height / 2.0, "halving the dial height"));
    for (QPoint &corner : corners)
        RotatePoint(cx, cy, corner, angle);

    copyToParallelogram(destination.image(), corners, sourceImage);
    destination.refresh();
}

void copyToParallelogram(QImage &destination, const DialCornerArray &corners, const QImage &source)
{
    // Null images are passed over quietly here, while RotateDial() raises an error for them. It
    // also keeps the divisions below from a zero size.
    if (source.isNull() || destination.isNull())
        return;

    const double width = source.width();
    const double height = source.height();
    const QPoint &upperLeft = corners[0];
    const QPoint &upperRight = corners[1];
    const QPoint &lowerLeft = corners[2];
    // The first two pairs are the destination steps for one source pixel to the right and one
    // down. With a 217 pixel square turned a quarter, upper left is (216, 0) and upper right (216,
    // 217), so a step right becomes (0, 1).
    const QTransform toParallelogram(
        (upperRight.x() - upperLeft.x()) / width, (upperRight.y() - upperLeft.y()) / width,
        (lowerLeft.x() - upperLeft.x()) / height, (lowerLeft.y() - upperLeft.y()) / height,
        upperLeft.x(), upperLeft.y());

    // The corners are in pixels. Views of both images at ratio 1, over the same memory, keep
    // the painter from scaling by a device pixel ratio the images may carry.
    QImage target(destination.bits(), destination.width(), destination.height(),
                  destination.bytesPerLine(), destination.format());
    const QImage picture(source.constBits(), source.width(), source.height(), source.bytesPerLine(),
                         source.format());
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setTransform(toParallelogram);
    painter.drawImage(0, 0, picture);
}
