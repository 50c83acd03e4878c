// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "dial/dial_rotation.h"

#include "base/checked_arith.h"
#include "dial/dial_surface.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

QPoint RotatePoint(qint32 cx, qint32 cy, QPoint &point, double angle)
{
    const qint32 dx = checkedSub(point.x(), cx);
    const qint32 dy = checkedSub(point.y(), cy);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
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
    corners = { QPoint(0, 0), QPoint(width, 0), QPoint(0, height) };

    // An odd size puts the centre on the even side of the half: 217 gives 108.
    const qint32 cx = roundToInt32(checkedFloat(width / 2.0, "halving the dial width"));
    const qint32 cy = roundToInt32(checkedFloat(height / 2.0, "halving the dial height"));
    for (QPoint &corner : corners)
        RotatePoint(cx, cy, corner, angle);

    // A turn onto the same corners as the last, into an image untouched since, would write
    // the same pixels again: in minutes mode about two ticks in three move no corner by a
    // whole pixel.
    if (!destination.holdsTurn(corners, sourceImage)) {
        copyToParallelogram(destination.image(), corners, sourceImage);
        destination.rememberTurn(corners, sourceImage);
    }
    destination.refresh();
}

namespace {

// Exact integer floor of a / b for b > 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

// The least x with start + x * step >= limit, for step > 0, found from a floating-point
// estimate and then made exact; anything at or below -1 stands for "before the row", and at
// or above width + 1 for "after it".
qint64 firstAtLeast(qint64 start, qint64 step, double inverseStep, qint64 limit, qint64 width)
{
    const double estimate = std::ceil(double(limit - start) * inverseStep);
    if (estimate < -1)
        return -1;
    if (estimate > double(width) + 1)
        return width + 1;
    auto x = qint64(estimate);
    while (start + (x - 1) * step >= limit)
        --x;
    while (start + x * step < limit)
        ++x;
    return x;
}

// Narrows [from, to) to the x where 0 <= start + x * step < end.
void narrowSpan(qint64 start, qint64 step, double inverseStep, qint64 end, qint64 width,
                qint64 &from, qint64 &to)
{
    if (step == 0) {
        if (start < 0 || start >= end)
            to = from;
        return;
    }
    qint64 low = 0, high = 0;
    if (step > 0) {
        low = firstAtLeast(start, step, inverseStep, 0, width);
        high = firstAtLeast(start, step, inverseStep, end, width);
    } else { // the same for -value, which grows: -value > -end, and -value > 0
        low = firstAtLeast(-start, -step, -inverseStep, 1 - end, width);
        high = firstAtLeast(-start, -step, -inverseStep, 1, width);
    }
    from = std::max(from, low);
    to = std::min(to, high);
}

constexpr int FractionBits = 32;
constexpr qint64 One = qint64(1) << FractionBits;

// One run of a row: out[i] takes the source pixel at (u + i du, v + i dv), in fixed point.
void copyRun(quint32 *out, qint64 count, const quint32 *source, qsizetype stride, qint64 u,
             qint64 v, qint64 du, qint64 dv)
{
    for (qint64 i = 0; i < count; ++i) {
        out[i] = source[(v >> FractionBits) * stride + (u >> FractionBits)];
        u += du;
        v += dv;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOCKALOO_GATHER 1
// The same, four pixels at a time with AVX2's gather: the processor fetches the four source
// pixels of one step in one instruction, which the scalar loop spends a load and an index on
// each.
__attribute__((target("avx2"))) void copyRunGather(quint32 *out, qint64 count,
                                                   const quint32 *source, qsizetype stride,
                                                   qint64 u, qint64 v, qint64 du, qint64 dv)
{
    qint64 i = 0;
    if (count >= 4) {
        __m256i us = _mm256_setr_epi64x(u, u + du, u + 2 * du, u + 3 * du);
        __m256i vs = _mm256_setr_epi64x(v, v + dv, v + 2 * dv, v + 3 * dv);
        const __m256i uStep = _mm256_set1_epi64x(4 * du);
        const __m256i vStep = _mm256_set1_epi64x(4 * dv);
        const __m256i rowLength = _mm256_set1_epi64x(stride);
        for (; i + 4 <= count; i += 4) {
            const __m256i column = _mm256_srli_epi64(us, FractionBits);
            const __m256i row = _mm256_srli_epi64(vs, FractionBits);
            const __m256i index = _mm256_add_epi64(_mm256_mul_epu32(row, rowLength), column);
            const __m128i pixels =
                _mm256_i64gather_epi32(reinterpret_cast<const int *>(source), index, 4);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), pixels);
            us = _mm256_add_epi64(us, uStep);
            vs = _mm256_add_epi64(vs, vStep);
        }
    }
    copyRun(out + i, count - i, source, stride, u + i * du, v + i * dv, du, dv);
}

#endif

} // namespace

void copyToParallelogram(QImage &destination, const DialCornerArray &corners, const QImage &source)
{
    if (source.isNull() || destination.isNull())
        return;
    // A plain copy of 32-bit pixels; a source in another format is converted first, as the
    // painter would.
    if (destination.depth() != 32)
        destination.convertTo(QImage::Format_RGB32);
    const QImage picture = source.format() == destination.format()
                               ? source
                               : source.convertToFormat(destination.format());

    // The destination pixel whose centre q lies at s * A + t * B from the upper-left corner P0,
    // with s and t in [0, 1), takes the source pixel (floor(s * W), floor(t * H)): the nearest
    // sample, and only pixels inside the parallelogram are written. With q doubled to stay in
    // integers, u = s * W = W * cross(2q - 2P0, B) / (2 cross(A, B)), and v likewise: each a
    // fraction N / D whose numerator grows by a constant along a row. Written by hand since
    // QPainter's transformed drawImage, which does the same job through its general span
    // functions, misses the exact centres on a few hundred edge pixels.
    const qint64 width = picture.width();
    const qint64 height = picture.height();
    const qint64 p0x = corners[0].x(), p0y = corners[0].y();
    const qint64 ax = corners[1].x() - p0x, ay = corners[1].y() - p0y;
    const qint64 bx = corners[2].x() - p0x, by = corners[2].y() - p0y;
    const qint64 cross = ax * by - ay * bx;
    if (cross == 0)
        return; // a parallelogram without area covers no pixel centre
    const qint64 sign = cross > 0 ? 1 : -1;
    const qint64 denominator = 2 * cross * sign;
    // N_u(x, y) = sign * W * ((2x + 1 - 2 p0x) * by - (2y + 1 - 2 p0y) * bx), and
    // N_v(x, y) = sign * H * (ax * (2y + 1 - 2 p0y) - ay * (2x + 1 - 2 p0x)).
    const qint64 uStep = sign * width * 2 * by;
    const qint64 vStep = -sign * height * 2 * ay;
    const qint64 uRowStep = -sign * width * 2 * bx;
    const qint64 vRowStep = sign * height * 2 * ax;
    const qint64 uAtOrigin = sign * width * ((1 - 2 * p0x) * by - (1 - 2 * p0y) * bx);
    const qint64 vAtOrigin = sign * height * (ax * (1 - 2 * p0y) - ay * (1 - 2 * p0x));

    // Fixed point with 32 fraction bits: the value at the origin and the steps along a row
    // and down a column rounded down, and the origin then raised by the destination's width
    // plus height plus one. Each of the at most width + height steps to a pixel loses less
    // than a unit, so there the value stays above the exact one and below it plus that
    // raise, which must be less than the 1 / D by which a fraction N / D below an integer
    // falls short of it: the integer part is exactly floor(N / D).
    const qint64 destinationWidth = destination.width();
    const qint64 destinationHeight = destination.height();
    const qint64 raise = destinationWidth + destinationHeight + 1;
    if (raise >= One / denominator)
        raiseRuntimeError("a dial picture too large to turn");
    const auto fixedPoint = [denominator](qint64 numerator) {
        const qint64 whole = floorDiv(numerator, denominator);
        const qint64 rest = numerator - whole * denominator;
        return whole * One + rest * One / denominator;
    };
    const qint64 du = fixedPoint(uStep), dv = fixedPoint(vStep);
    const qint64 duRow = fixedPoint(uRowStep), dvRow = fixedPoint(vRowStep);
    qint64 uRow = fixedPoint(uAtOrigin) + raise;
    qint64 vRow = fixedPoint(vAtOrigin) + raise;
    // Inside the parallelogram: 0 <= u < W and 0 <= v < H, which the fixed point tells
    // exactly, as its integer part is exact.
    const qint64 uEnd = width * One, vEnd = height * One;
    const double inverseDu = du == 0 ? 0 : 1.0 / double(du);
    const double inverseDv = dv == 0 ? 0 : 1.0 / double(dv);

    const auto *sourceBits = reinterpret_cast<const quint32 *>(picture.constBits());
    const qsizetype sourceStride = picture.bytesPerLine() / 4;
    uchar *const destinationBits = destination.bits();
    const qsizetype destinationStride = destination.bytesPerLine();

    // Unturned and moved by whole pixels: each row is a plain copy.
    if (ax == width && ay == 0 && bx == 0 && by == height) {
        const qint64 from = std::max<qint64>(0, p0x);
        const qint64 to = std::min(destinationWidth, p0x + width);
        for (qint64 y = std::max<qint64>(0, p0y);
             y < std::min<qint64>(destination.height(), p0y + height) && from < to; ++y)
            std::memcpy(destinationBits + y * destinationStride + from * 4,
                        sourceBits + (y - p0y) * sourceStride + (from - p0x),
                        std::size_t(to - from) * 4);
        return;
    }

#ifdef TOCKALOO_GATHER
    static const bool gather = __builtin_cpu_supports("avx2");
#endif
    for (qint64 y = 0; y < destinationHeight; ++y, uRow += duRow, vRow += dvRow) {
        qint64 from = 0, to = destinationWidth;
        narrowSpan(uRow, du, inverseDu, uEnd, destinationWidth, from, to);
        narrowSpan(vRow, dv, inverseDv, vEnd, destinationWidth, from, to);
        if (from >= to)
            continue;
        auto *row = reinterpret_cast<quint32 *>(destinationBits + y * destinationStride);
        const qint64 u = uRow + from * du, v = vRow + from * dv;
#ifdef TOCKALOO_GATHER
        if (gather)
            copyRunGather(row + from, to - from, sourceBits, sourceStride, u, v, du, dv);
        else
#endif
            copyRun(row + from, to - from, sourceBits, sourceStride, u, v, du, dv);
    }
}
