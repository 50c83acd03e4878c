// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Draws Tockaloo's pictures: the dial (dial.bmp, and dial@2x.png and dial@3x.png for screens
// of pixel ratio 2 and 3, from the same drawing), the window icon (tockaloo.ico, 16 colours
// at 32 and 16 pixels) and the clock icon as PNGs for the desktop's icon theme.
//
//   tockaloo-make-assets OUTPUT_DIR
//
// The build's "assets" target runs it into the source tree's assets/ folder.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int DialSize = 218;

// The dial at pixelScale device pixels to the 218 of its design.
QImage drawDial(int pixelScale)
{
    // Drawn at four times the size and scaled down, which gives the soft edges of a photograph.
    const int scale = 4 * pixelScale;
    QImage big(DialSize * scale, DialSize * scale, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    const QPointF centre(DialSize / 2.0, DialSize / 2.0);
    p.translate(centre);

    // The face: light grey, darker towards the rim, no outline.
    constexpr double rimRadius = 108.6;
    QRadialGradient face(QPointF(0, 0), rimRadius);
    face.setColorAt(0.0, QColor(221, 221, 219));
    face.setColorAt(0.70, QColor(217, 217, 215));
    face.setColorAt(0.96, QColor(207, 208, 202));
    face.setColorAt(1.0, QColor(204, 205, 199));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(QPointF(0, 0), rimRadius, rimRadius);

    // Sixty ticks, every fifth longer.
    for (int step = 0; step < 60; ++step) {
        p.save();
        p.rotate(step * 6.0);
        const bool major = step % 5 == 0;
        p.setPen(QPen(Qt::black, major ? 2.2 : 1.3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, major ? -96.0 : -100.0), QPointF(0, -107.0));
        p.restore();
    }

    // The numbers fall clockwise from 0 at the top and stand radially, tops to the rim.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setWeight(QFont::Bold);
    font.setPixelSize(27);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double digitHeight = metrics.tightBoundingRect(QStringLiteral("0")).height();
    p.setPen(Qt::black);
    for (int k = 0; k < 12; ++k) {
        const QString number = QString::number((60 - 5 * k) % 60);
        const double width = metrics.horizontalAdvance(number);
        p.save();
        p.rotate(k * 30.0);
        p.drawText(QPointF(-width / 2.0, -83.0 + digitHeight / 2.0), number);
        p.restore();
    }

    // The grip bar: a raised ridge with rounded ends, lit along its middle.
    constexpr double barWidth = 35.0;
    constexpr double barLength = 125.0;
    const QRectF bar(-barWidth / 2.0, -barLength / 2.0, barWidth, barLength);
    QLinearGradient ridge(bar.left(), 0, bar.right(), 0);
    ridge.setColorAt(0.0, QColor(150, 151, 147));
    ridge.setColorAt(0.18, QColor(196, 197, 193));
    ridge.setColorAt(0.5, QColor(248, 248, 246));
    ridge.setColorAt(0.82, QColor(182, 183, 179));
    ridge.setColorAt(1.0, QColor(132, 133, 129));
    p.setBrush(ridge);
    p.setPen(QPen(QColor(112, 113, 110), 1.2));
    p.drawRoundedRect(bar, barWidth / 2.0, barWidth / 2.0);
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, bar.top() + barWidth / 2.0), QPointF(0, bar.bottom() - barWidth / 2.0));
    p.end();

    return big.scaled(DialSize * pixelScale, DialSize * pixelScale, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

// The clock icon in ARGB: white face, thick black rim, twelve hour marks, two black hands
// and a red second hand, transparent outside the rim.
QImage drawClock(int size)
{
    constexpr int scale = 8;
    QImage big(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(big.width() / 100.0, big.height() / 100.0);
    p.translate(50, 50);

    // Small icons get relatively heavier strokes so they stay legible.
    const double weight = size <= 16 ? 1.5 : size <= 32 ? 1.2 : 1.0;
    const double rim = 9.0 * weight;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), 49.0, 49.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 49.0 - rim, 49.0 - rim);

    const double inner = 49.0 - rim;
    for (int hour = 0; hour < 12; ++hour) {
        p.save();
        p.rotate(hour * 30.0);
        const bool quarter = hour % 3 == 0;
        p.setPen(QPen(Qt::black, (quarter ? 6.0 : 4.0) * weight, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, -inner + 2.0), QPointF(0, -inner + (quarter ? 11.0 : 8.0) * weight));
        p.restore();
    }

    auto hand = [&p](double degrees, double length, double width, const QColor &colour) {
        p.save();
        p.rotate(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, length * 0.15), QPointF(0, -length));
        p.restore();
    };
    hand(300.0, 20.0, 7.0 * weight, Qt::black); // hour hand towards ten
    hand(60.0, 30.0, 5.0 * weight, Qt::black); // minute hand towards two
    hand(180.0, 32.0, 3.5 * weight, QColor(220, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QPointF(0, 0), 4.0 * weight, 4.0 * weight);
    p.end();

    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

template<typename T>
void append(QByteArray &bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void appendInfoHeader(QByteArray &bytes, qint32 width, qint32 height, quint16 bitCount,
                      quint32 imageSize, qint32 pixelsPerMetre, quint32 colours)
{
    append<quint32>(bytes, 40);
    append<qint32>(bytes, width);
    append<qint32>(bytes, height);
    append<quint16>(bytes, 1); // planes
    append<quint16>(bytes, bitCount);
    append<quint32>(bytes, 0); // no compression
    append<quint32>(bytes, imageSize);
    append<qint32>(bytes, pixelsPerMetre);
    append<qint32>(bytes, pixelsPerMetre);
    append<quint32>(bytes, colours);
    append<quint32>(bytes, 0); // all colours important
}

// 24 bits per pixel, bottom-up rows padded to four bytes, 2835 pixels per metre (72 dpi).
QByteArray bmpFile(const QImage &image)
{
    const int rowBytes = (image.width() * 3 + 3) & ~3;
    const auto imageSize = quint32(rowBytes * image.height());
    QByteArray bytes;
    bytes.append("BM", 2);
    append<quint32>(bytes, 14 + 40 + imageSize);
    append<quint32>(bytes, 0);
    append<quint32>(bytes, 14 + 40);
    appendInfoHeader(bytes, image.width(), image.height(), 24, imageSize, 2835, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
        }
        bytes.append(row);
    }
    return bytes;
}

// The icon's sixteen colours: the greys its antialiased edges need, and the second hand's reds.
const std::vector<QRgb> &iconPalette()
{
    static const std::vector<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(32, 32, 32),    qRgb(64, 64, 64),    qRgb(96, 96, 96),
        qRgb(128, 128, 128), qRgb(160, 160, 160), qRgb(192, 192, 192), qRgb(224, 224, 224),
        qRgb(255, 255, 255), qRgb(220, 0, 0),     qRgb(150, 0, 0),     qRgb(90, 20, 20),
        qRgb(238, 120, 120), qRgb(246, 190, 190), qRgb(180, 90, 90),   qRgb(120, 60, 60),
    };
    return palette;
}

int nearestColour(QRgb pixel)
{
    const auto &palette = iconPalette();
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        const QRgb colour = palette[std::size_t(i)];
        const int dr = qRed(pixel) - qRed(colour);
        const int dg = qGreen(pixel) - qGreen(colour);
        const int db = qBlue(pixel) - qBlue(colour);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// The clock in the icon's sixteen colours, each pixel either opaque or transparent. Edge
// pixels are composed over white, the colour of most desktops' menus.
QImage sixteenColours(const QImage &argb)
{
    QImage result(argb.size(), QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const int a = qAlpha(pixel);
            const QRgb over = qRgb((qRed(pixel) * a + 255 * (255 - a)) / 255,
                                   (qGreen(pixel) * a + 255 * (255 - a)) / 255,
                                   (qBlue(pixel) * a + 255 * (255 - a)) / 255);
            result.setPixel(x, y, a >= 128 ? iconPalette()[std::size_t(nearestColour(over))] : 0);
        }
    return result;
}

// One 4-bit icon image of a sixteenColours() picture: header with doubled height, palette,
// colour rows, then the AND mask.
QByteArray icoImage(const QImage &picture)
{
    const int size = picture.width();
    const int colourRow = (size * 4 / 8 + 3) & ~3;
    const int maskRow = ((size + 31) / 32) * 4;
    QByteArray bytes;
    appendInfoHeader(bytes, size, size * 2, 4, quint32((colourRow + maskRow) * size), 0, 16);
    for (QRgb colour : iconPalette()) {
        append<quint8>(bytes, quint8(qBlue(colour)));
        append<quint8>(bytes, quint8(qGreen(colour)));
        append<quint8>(bytes, quint8(qRed(colour)));
        append<quint8>(bytes, 0);
    }
    QByteArray mask;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        QByteArray maskBits(maskRow, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const bool opaque = qAlpha(pixel) != 0;
            const int index = opaque ? nearestColour(pixel) : 0;
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            if (!opaque)
                maskBits[x / 8] = char(maskBits[x / 8] | (0x80 >> (x % 8)));
        }
        bytes.append(row);
        mask.append(maskBits);
    }
    bytes.append(mask);
    return bytes;
}

QByteArray icoFile(const std::vector<QImage> &images)
{
    QByteArray header;
    append<quint16>(header, 0);
    append<quint16>(header, 1); // icon
    append<quint16>(header, quint16(images.size()));
    QByteArray data;
    quint32 offset = quint32(6 + 16 * images.size());
    for (const QImage &image : images) {
        const QByteArray entry = icoImage(image);
        append<quint8>(header, quint8(image.width()));
        append<quint8>(header, quint8(image.height()));
        append<quint8>(header, 16); // colours
        append<quint8>(header, 0);
        append<quint16>(header, 1); // planes
        append<quint16>(header, 4); // bits per pixel
        append<quint32>(header, quint32(entry.size()));
        append<quint32>(header, offset);
        offset += quint32(entry.size());
        data.append(entry);
    }
    return header + data;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot create %s/icons\n", argv[1]);
        return 1;
    }

    bool ok = writeFile(out.filePath(QStringLiteral("dial.bmp")), bmpFile(drawDial(1)));
    for (int scale : { 2, 3 })
        ok = drawDial(scale).save(out.filePath(QStringLiteral("dial@%1x.png").arg(scale))) && ok;
    // The window's icon sizes are the same pictures in the desktop's icon theme.
    const QImage icon32 = sixteenColours(drawClock(32));
    const QImage icon16 = sixteenColours(drawClock(16));
    ok = writeFile(out.filePath(QStringLiteral("tockaloo.ico")), icoFile({ icon32, icon16 })) && ok;
    ok = icon16.save(out.filePath(QStringLiteral("icons/16.png"))) && ok;
    ok = icon32.save(out.filePath(QStringLiteral("icons/32.png"))) && ok;
    for (int size : { 48, 64, 128, 256 }) {
        const QString name = QStringLiteral("icons/%1.png").arg(size);
        ok = drawClock(size).save(out.filePath(name)) && ok;
    }
    return ok ? 0 : 1;
}
