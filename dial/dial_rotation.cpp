// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "dial/dial_rotation.h"

#include "base/checked_arith.h"
#include "dial/dial_surface.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOCKALOO_GATHER 1
#endif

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
    // Truncated, not rounded up: the loops below make it exact, and std::ceil is a call into
    // libm on the baseline x86-64, at four per row a good part of a turn.
    const double estimate = double(limit - start) * inverseStep;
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

// The walk over the destination: u and v, the source column and row in 32.32 fixed point, at
// the first pixel of the first row, their steps along a row and down a column, and the
// bounds that narrow each row to the pixels inside the parallelogram.
struct Walk
{
    const quint32 *source = nullptr;
    qsizetype sourceStride = 0; // in pixels
    uchar *destination = nullptr;
    qsizetype destinationStride = 0; // in bytes
    qint64 width = 0, height = 0; // of the destination
    qint64 u = 0, v = 0, du = 0, dv = 0, duRow = 0, dvRow = 0;
    qint64 uEnd = 0, vEnd = 0;
    double inverseDu = 0, inverseDv = 0;
};

// One row's pixels inside the parallelogram: out[i] for i < count takes the source pixel at
// (u + i du, v + i dv).
struct Run
{
    quint32 *out = nullptr;
    qint64 count = 0;
    qint64 u = 0, v = 0;
};

Run rowRun(const Walk &walk, qint64 y)
{
    const qint64 uRow = walk.u + y * walk.duRow, vRow = walk.v + y * walk.dvRow;
    qint64 from = 0, to = walk.width;
    narrowSpan(uRow, walk.du, walk.inverseDu, walk.uEnd, walk.width, from, to);
    narrowSpan(vRow, walk.dv, walk.inverseDv, walk.vEnd, walk.width, from, to);
    if (from >= to)
        return {};
    auto *row = reinterpret_cast<quint32 *>(walk.destination + y * walk.destinationStride);
    return { row + from, to - from, uRow + from * walk.du, vRow + from * walk.dv };
}

// Inside a run both coordinates lie in the source, so their fixed point splits into a
// whole and a fraction of 32 bits each, and the source offset v * stride + u fits 32 bits:
// a step adds the fractions, and a fraction that wraps carries one into the offset (a row's
// stride for v). The AVX2 path walks eight pixels of a run so, in 32-bit lanes.
quint32 whole(qint64 value)
{
    return quint32(quint64(value) >> FractionBits);
}

quint32 fraction(qint64 value)
{
    return quint32(value);
}

// One run a pixel at a time, from the pixel at (u, v).
void copyRunPlain(const Walk &walk, quint32 *out, qint64 count, qint64 u, qint64 v)
{
    const quint32 stride = quint32(walk.sourceStride);
    const quint32 duFraction = fraction(walk.du), dvFraction = fraction(walk.dv);
    const quint32 offsetStep = whole(walk.du) + whole(walk.dv) * stride;
    quint32 uFraction = fraction(u), vFraction = fraction(v);
    quint32 offset = whole(u) + whole(v) * stride;
    for (qint64 i = 0; i < count; ++i) {
        out[i] = walk.source[offset];
        uFraction += duFraction;
        vFraction += dvFraction;
        offset +=
            offsetStep + (uFraction < duFraction ? 1 : 0) + (vFraction < dvFraction ? stride : 0);
    }
}

void copyRowsPlain(const Walk &walk)
{
    for (qint64 y = 0; y < walk.height; ++y) {
        const Run run = rowRun(walk, y);
        copyRunPlain(walk, run.out, run.count, run.u, run.v);
    }
}

#ifdef TOCKALOO_GATHER

// The lanes' start, lane k at (u + k du, v + k dv), and the step of all lanes by their count.
struct LaneSteps
{
    static constexpr int Lanes = 8;
    alignas(32) quint32 uFraction[Lanes];
    alignas(32) quint32 vFraction[Lanes];
    alignas(32) quint32 offset[Lanes];
    quint32 uStepFraction, vStepFraction, offsetStep;

    explicit LaneSteps(const Walk &walk)
    {
        const quint32 stride = quint32(walk.sourceStride);
        for (int k = 0; k < Lanes; ++k) {
            uFraction[k] = fraction(k * walk.du);
            vFraction[k] = fraction(k * walk.dv);
            offset[k] = whole(k * walk.du) + whole(k * walk.dv) * stride;
        }
        uStepFraction = fraction(Lanes * walk.du);
        vStepFraction = fraction(Lanes * walk.dv);
        offsetStep = whole(Lanes * walk.du) + whole(Lanes * walk.dv) * stride;
    }
};

// Eight pixels a step with AVX2's gather, which fetches them in one instruction. AVX2 has
// no unsigned compare, so the fractions are kept with their top bit flipped, where a signed
// compare tells the wrap. (AVX-512's sixteen-lane gather was no faster on Zen 4: it costs
// the processor about what two of these do.)
__attribute__((target("avx2"))) void copyRowsAvx2(const Walk &walk)
{
    const LaneSteps steps(walk);
    const __m256i top = _mm256_set1_epi32(std::numeric_limits<int>::min());
    const __m256i laneU = _mm256_load_si256(reinterpret_cast<const __m256i *>(steps.uFraction));
    const __m256i laneV = _mm256_load_si256(reinterpret_cast<const __m256i *>(steps.vFraction));
    const __m256i laneUFlipped = _mm256_xor_si256(laneU, top);
    const __m256i laneVFlipped = _mm256_xor_si256(laneV, top);
    const __m256i laneOffset = _mm256_load_si256(reinterpret_cast<const __m256i *>(steps.offset));
    const __m256i uStep = _mm256_set1_epi32(int(steps.uStepFraction));
    const __m256i vStep = _mm256_set1_epi32(int(steps.vStepFraction));
    const __m256i uStepFlipped = _mm256_xor_si256(uStep, top);
    const __m256i vStepFlipped = _mm256_xor_si256(vStep, top);
    const __m256i offsetStep = _mm256_set1_epi32(int(steps.offsetStep));
    const quint32 stride = quint32(walk.sourceStride);
    const __m256i rowStep = _mm256_set1_epi32(int(stride));
    const auto *source = reinterpret_cast<const int *>(walk.source);

    for (qint64 y = 0; y < walk.height; ++y) {
        const Run run = rowRun(walk, y);
        qint64 i = 0;
        if (run.count >= 8) {
            // A carry shows as -1 in its lane: subtracted for u, a row's stride added for v.
            __m256i u =
                _mm256_add_epi32(_mm256_set1_epi32(int(fraction(run.u) ^ 0x80000000u)), laneU);
            __m256i v =
                _mm256_add_epi32(_mm256_set1_epi32(int(fraction(run.v) ^ 0x80000000u)), laneV);
            __m256i offset = _mm256_add_epi32(
                _mm256_set1_epi32(int(whole(run.u) + whole(run.v) * stride)), laneOffset);
            offset = _mm256_sub_epi32(offset, _mm256_cmpgt_epi32(laneUFlipped, u));
            offset = _mm256_add_epi32(
                offset, _mm256_and_si256(_mm256_cmpgt_epi32(laneVFlipped, v), rowStep));
            for (; i + 8 <= run.count; i += 8) {
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(run.out + i),
                                    _mm256_i32gather_epi32(source, offset, 4));
                u = _mm256_add_epi32(u, uStep);
                v = _mm256_add_epi32(v, vStep);
                offset = _mm256_add_epi32(offset, offsetStep);
                offset = _mm256_sub_epi32(offset, _mm256_cmpgt_epi32(uStepFlipped, u));
                offset = _mm256_add_epi32(
                    offset, _mm256_and_si256(_mm256_cmpgt_epi32(vStepFlipped, v), rowStep));
            }
        }
        // The last few pixels one at a time.
        copyRunPlain(walk, run.out + i, run.count - i, run.u + i * walk.du, run.v + i * walk.dv);
    }
}

#endif

} // namespace

QList<DialCopyPath> dialCopyPaths()
{
    QList<DialCopyPath> paths { DialCopyPath::Plain };
#ifdef TOCKALOO_GATHER
    if (__builtin_cpu_supports("avx2"))
        paths.append(DialCopyPath::Avx2);
#endif
    return paths;
}

void copyToParallelogram(QImage &destination, const DialCornerArray &corners, const QImage &source)
{
    static const DialCopyPath best = dialCopyPaths().constLast();
    copyToParallelogram(destination, corners, source, best);
}

void copyToParallelogram(QImage &destination, const DialCornerArray &corners, const QImage &source,
                         DialCopyPath path)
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
    // Inside the parallelogram: 0 <= u < W and 0 <= v < H, which the fixed point tells
    // exactly, as its integer part is exact.
    Walk walk;
    walk.width = destinationWidth;
    walk.height = destinationHeight;
    walk.u = fixedPoint(uAtOrigin) + raise;
    walk.v = fixedPoint(vAtOrigin) + raise;
    walk.du = fixedPoint(uStep);
    walk.dv = fixedPoint(vStep);
    walk.duRow = fixedPoint(uRowStep);
    walk.dvRow = fixedPoint(vRowStep);
    walk.uEnd = width * One;
    walk.vEnd = height * One;
    walk.inverseDu = walk.du == 0 ? 0 : 1.0 / double(walk.du);
    walk.inverseDv = walk.dv == 0 ? 0 : 1.0 / double(walk.dv);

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

    // Source offsets are 32-bit in every path, as the gathers take them.
    if (sourceStride * height > std::numeric_limits<qint32>::max())
        raiseRuntimeError("a dial picture too large to turn");
    walk.source = sourceBits;
    walk.sourceStride = sourceStride;
    walk.destination = destinationBits;
    walk.destinationStride = destinationStride;
#ifdef TOCKALOO_GATHER
    if (path == DialCopyPath::Avx2 && __builtin_cpu_supports("avx2"))
        return copyRowsAvx2(walk);
#else
    Q_UNUSED(path);
#endif
    copyRowsPlain(walk);
}
