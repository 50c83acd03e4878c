// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "dial/dial_pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

// Checks the program's pictures twice over: as raw bytes, then as the images Qt decodes from them.
// resource() loads a file whole and at() picks little-endian numbers out of it, so that header
// fields can be compared one by one, while the drawing tests go through QImage and QImageReader. A
// failed QCOMPARE or QVERIFY returns from its test function, so a size or null check placed first
// guards the reads after it. The finer dials are measured against the 1x dial, and the icon
// against PNG files in the source tree.
QByteArray resource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The offset need not be aligned, as with the 32-bit field at byte 2. Nothing checks bounds here:
// offset + sizeof(T) must stay within the array, so the callers compare its size first.
template<typename T>
T at(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialFileFormat();
    void dialIsWhiteOutsideAGreyFace();
    void finerDialsShowTheSameDial_data();
    void finerDialsShowTheSameDial();
    void iconHasTwoSixteenColourSizes();
    void themeIconsAtWindowSizesAreTheWindowIcon();
};

void TestAssets::dialFileFormat()
{
    const QByteArray bmp = resource(dialPictureName(1));
    // 54 bytes of headers and 218 rows of 656 bytes: 54 + 143008 = 143062. A file that did not
    // open gives an empty array and stops here, before at() reads from it.
    QCOMPARE(bmp.size(), 143062);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(at<quint32>(bmp, 2), 143062u);
    QCOMPARE(at<quint32>(bmp, 10), 54u); // pixel data offset
    QCOMPARE(at<quint32>(bmp, 14), 40u); // information header
    QCOMPARE(at<qint32>(bmp, 18), 218);
    QCOMPARE(at<qint32>(bmp, 22), 218); // positive: rows bottom-up
    QCOMPARE(at<quint16>(bmp, 26), quint16(1));
    QCOMPARE(at<quint16>(bmp, 28), quint16(24));
    QCOMPARE(at<quint32>(bmp, 30), 0u); // uncompressed
    QCOMPARE(at<quint32>(bmp, 34), 143008u);
    QCOMPARE(at<qint32>(bmp, 38), 2835);
    QCOMPARE(at<qint32>(bmp, 42), 2835);
    QCOMPARE(at<quint32>(bmp, 46), 0u); // no colour table

    // Each 654-byte row is padded with two zero bytes to 656.
    for (int row = 0; row < 218; ++row) {
        // Row 0 has its padding at 708 and 709; row 217 has it at 143060 and 143061, the last
        // bytes of the file.
        const int padding = 54 + row * 656 + 654;
        QCOMPARE(bmp.at(padding), '\0');
        QCOMPARE(bmp.at(padding + 1), '\0');
    }
}

void TestAssets::dialIsWhiteOutsideAGreyFace()
{
    const QImage dial(dialPictureName(1));
    QCOMPARE(dial.size(), QSize(218, 218));
    int outside = 0;
    for (int y = 0; y < 218; ++y)
        for (int x = 0; x < 218; ++x) {
            // The half moves from a pixel's corner to its middle: the centre (109, 109) lies
            // between pixels, and column 0 is 108.5 away from it.
            const double dx = x + 0.5 - 109, dy = y + 0.5 - 109;
            // The picture's edges are at most 109 from the centre along the axes, so a radius of
            // 111 leaves little but the four corners.
            if (dx * dx + dy * dy > 111.0 * 111.0) {
                QCOMPARE(dial.pixel(x, y), qRgb(255, 255, 255));
                ++outside;
            }
        }
    // About 9040 of the 47524 pixels lie that far out, so this fails if the loop compared too few.
    QVERIFY(outside > 9000);

    // Between the bar and the 15, and near the rim: light grey, darker towards the rim.
    const QColor face = dial.pixelColor(60, 109);
    // Pixel (183, 35), on the diagonal about 105 from the centre; the face pixel is about 49 from
    // it.
    const QColor rim = dial.pixelColor(109 + 74, 109 - 74);
    QVERIFY2(face.red() > 200 && face.red() < 235 && face != Qt::white, "light grey face");
    QVERIFY2(rim.red() < face.red() && rim.red() > 190, "darker towards the rim");
    // The tick under the mark is black.
    QVERIFY(dial.pixelColor(109, 6).value() < 80);
}

// Qt Test pairs this with the test of the same name without _data and runs that once per row.
void TestAssets::finerDialsShowTheSameDial_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::newRow("2x") << dialPictureName(2) << 2;
    QTest::newRow("3x") << dialPictureName(3) << 3;
}

void TestAssets::finerDialsShowTheSameDial()
{
    QFETCH(QString, path);
    QFETCH(int, scale);
    const QImage fine(path);
    QCOMPARE(fine.size(), QSize(218 * scale, 218 * scale));
    QCOMPARE(fine.hasAlphaChannel(), false);

    // Drawn down to 218 pixels it is the 1x dial, but for the soft edges of the drawing.
    const QImage one = QImage(dialPictureName(1)).convertToFormat(QImage::Format_RGB32);
    // Smooth scaling blends the neighbouring fine pixels into each one, where fast scaling would
    // just pick some of them.
    const QImage down = fine.scaled(218, 218, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    int far = 0;
    for (int y = 0; y < 218; ++y)
        for (int x = 0; x < 218; ++x) {
            const int d = qAbs(qGray(one.pixel(x, y)) - qGray(down.pixel(x, y)));
            difference += d;
            // The comparison adds 1 or 0. The mean alone would hide a small part that is badly
            // wrong, and this count catches it.
            far += d > 96;
        }
    difference /= 218.0 * 218.0;
    QVERIFY2(
        difference < 3.0 && far < 100,
        qPrintable(
            QStringLiteral("mean grey difference %1, %2 pixels far off").arg(difference).arg(far)));
}

void TestAssets::iconHasTwoSixteenColourSizes()
{
    const QByteArray ico = resource(QStringLiteral(":/tockaloo.ico"));
    QVERIFY(ico.size() > 6 + 2 * 16);
    QCOMPARE(at<quint16>(ico, 0), quint16(0));
    QCOMPARE(at<quint16>(ico, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(at<quint16>(ico, 4), quint16(2));
    QList<int> sizes;
    for (int entry = 0; entry < 2; ++entry) {
        // Directory entries of 16 bytes follow a 6-byte header, so they start at 6 and 22.
        const int e = 6 + 16 * entry;
        QCOMPARE(quint8(ico.at(e)), quint8(ico.at(e + 1)));
        sizes << quint8(ico.at(e));
        QCOMPARE(quint8(ico.at(e + 2)), quint8(16)); // colours
        QCOMPARE(at<quint16>(ico, e + 6), quint16(4)); // bits per pixel
    }
    QCOMPARE(sizes, QList<int>({ 32, 16 }));

    QImageReader reader(QStringLiteral(":/tockaloo.ico"));
    QCOMPARE(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        // Must come before the pixel reads, which need a decoded image.
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        const int n = image.width();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // transparent outside the rim
        QCOMPARE(qAlpha(image.pixel(n / 2, 1)), 255); // the rim
        QVERIFY(QColor(image.pixel(n / 2, 1)).value() < 60); // black
    }
}

void TestAssets::themeIconsAtWindowSizesAreTheWindowIcon()
{
    QImageReader reader(QStringLiteral(":/tockaloo.ico"));
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage windowIcon = reader.read().convertToFormat(QImage::Format_ARGB32);
        // The width names the file, so the 32-pixel image is held against 32.png.
        const QString themePng =
            QStringLiteral(TOCKALOO_SOURCE_DIR "/assets/icons/%1.png").arg(windowIcon.width());
        // Both sides get the same format because images of different formats do not compare equal.
        const QImage themeIcon = QImage(themePng).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(themeIcon, windowIcon);
    }
}

QTEST_GUILESS_MAIN(TestAssets)

#include "tst_assets.moc"
