// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "countdown/timer_state.h"
#include "dial/dial_rotation.h"
#include "dial/dial_surface.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QTest>

#include <limits>

namespace {

using TestSupport::dialMaster;

// Exercises the rotation of the dial at three levels: single points through RotatePoint(), the
// three corners that RotateDial() reports, and the pixels it draws. Each drawing reads an unturned
// source surface and writes to a separate destination, and the tests check that earlier drawings
// leave no trace in later ones where the turned picture covers them. Faults run in a child
// process: faultEndsTheProgram() passes a name on, and main() commits the fault with that name
// instead of running the tests.
class CountingSurface : public DialSurface
{
public:
    using DialSurface::DialSurface;
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

// Pixels of a and b that differ, within the disc of the given radius about the centre.
int differingPixelsInDisc(const QImage &a, const QImage &b, double radius)
{
    int count = 0;
    // Half the width serves both axes, and b is read at a's coordinates, so the pictures must be
    // square and of the same size.
    const double c = a.width() / 2.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            if (dx * dx + dy * dy <= radius * radius && a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    return count;
}

} // namespace

class TestDial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corners_data();
    void corners();
    void rotatePointKeepsCentreAndWritesBack_data();
    void rotatePointKeepsCentreAndWritesBack();
    void exactCopyAtZeroAndQuarterTurnClockwise();
    void pixelsOutsideTheTurnedSquareKeepTheirColour();
    void drawingsDoNotAccumulateAndLeaveTheSourceAlone();
    void turnedPixelsAreTheNearestSamples_data();
    void turnedPixelsAreTheNearestSamples();
    void everyCopyPathGivesThePlainPixels_data();
    void everyCopyPathGivesThePlainPixels();
    void aTurnIsDrawnAgainOnceEitherPictureChanged();
    void faultEndsTheProgram_data();
    void faultEndsTheProgram();
};

void TestDial::corners_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("upperLeft");
    QTest::addColumn<QPoint>("upperRight");
    QTest::addColumn<QPoint>("lowerLeft");

    // Upper right and lower left are at 218, one past the last pixel: the corners bound the
    // picture's area and are not its outermost pixels.
    QTest::newRow("0") << 218 << 0.0 << QPoint(0, 0) << QPoint(218, 0) << QPoint(0, 218);
    QTest::newRow("quarter") << 218 << FullTurn / 4 << QPoint(218, 0) << QPoint(218, 218)
                             << QPoint(0, 0);
    QTest::newRow("half") << 218 << FullTurn / 2 << QPoint(218, 218) << QPoint(0, 218)
                          << QPoint(218, 0);
    QTest::newRow("three quarters")
        << 218 << FullTurn * 3 / 4 << QPoint(0, 218) << QPoint(0, 0) << QPoint(218, 218);
    QTest::newRow("full turn") << 218 << FullTurn << QPoint(0, 0) << QPoint(218, 0)
                               << QPoint(0, 218);
    // Six degrees clockwise about (109, 109): the upper left corner's offset (-109, -109) becomes
    // about (-97.0, -119.8), which gives (11.99, -10.8) and rounds to (12, -11).
    QTest::newRow("one sixtieth") << 218 << FullTurn / 60 << QPoint(12, -11) << QPoint(229, 12)
                                  << QPoint(-11, 206);
    QTest::newRow("59 sixtieths") << 218 << FullTurn * 59 / 60 << QPoint(-11, 12)
                                  << QPoint(206, -11) << QPoint(12, 229);
    // The centre of 217 is the whole number 108, not 108.5. The quarter turn about it puts the
    // lower left corner at -1, one pixel outside the picture.
    QTest::newRow("odd size, quarter")
        << 217 << FullTurn / 4 << QPoint(216, 0) << QPoint(216, 217) << QPoint(-1, 0);
}

void TestDial::corners()
{
    QFETCH(int, size);
    QFETCH(double, angle);
    QFETCH(QPoint, upperLeft);
    QFETCH(QPoint, upperRight);
    QFETCH(QPoint, lowerLeft);

    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const DialSurface source(picture);
    CountingSurface destination(picture);
    // Three corners are enough, since they fix the fourth of a turned square.
    DialCornerArray corners {};
    RotateDial(destination, source, angle, corners);

    QCOMPARE(corners[0], upperLeft);
    QCOMPARE(corners[1], upperRight);
    QCOMPARE(corners[2], lowerLeft);
    // One refresh for each drawing, so that the window repaints once and not for every step.
    QCOMPARE(destination.refreshes, 1);
}

void TestDial::rotatePointKeepsCentreAndWritesBack_data()
{
    QTest::addColumn<double>("angle");
    // Where the picture's top-left corner goes, turned clockwise on the screen about the
    // centre: by geometry, rounded to the pixel.
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("0") << 0.0 << QPoint(0, 0);
    QTest::newRow("one sixtieth") << FullTurn / 60 << QPoint(12, -11);
    // At 45 degrees the corner stands straight above the centre, 109 times the square root of 2 or
    // about 154.15 away: 109 - 154.15 rounds to -45.
    QTest::newRow("eighth") << FullTurn / 8 << QPoint(109, -45);
    QTest::newRow("quarter") << FullTurn / 4 << QPoint(218, 0);
    // Angles are in radians, and a negative one turns anticlockwise: one radian takes the corner
    // to the left and down.
    QTest::newRow("negative") << -1.0 << QPoint(-42, 142);
}

void TestDial::rotatePointKeepsCentreAndWritesBack()
{
    QFETCH(double, angle);
    QFETCH(QPoint, corner);

    QPoint centre(109, 109);
    // The centre is the fixed point of the turn. Both the returned point and the one passed by
    // reference are compared.
    QCOMPARE(RotatePoint(109, 109, centre, angle), QPoint(109, 109));
    QCOMPARE(centre, QPoint(109, 109));

    // Written back in place, where the next turn's corners are kept.
    QPoint point(0, 0);
    RotatePoint(109, 109, point, angle);
    QCOMPARE(point, corner);
}

void TestDial::exactCopyAtZeroAndQuarterTurnClockwise()
{
    const DialSurface source(dialMaster());
    QImage start = source.image();
    // No dial pixel should be magenta, so a pixel the drawing missed would show. The fill detaches
    // this copy from the source's image, which stays as it was.
    start.fill(Qt::magenta);
    DialSurface destination(start);
    DialCornerArray corners {};

    RotateDial(destination, source, 0.0, corners);
    QCOMPARE(destination.image(), source.image());

    RotateDial(destination, source, FullTurn / 4, corners);
    // With y growing downwards, Qt's positive 90 degrees is clockwise too. The comparison covers
    // the whole picture, as a quarter turn maps the square onto itself.
    QCOMPARE(destination.image(), source.image().transformed(QTransform().rotate(90)));
}

void TestDial::pixelsOutsideTheTurnedSquareKeepTheirColour()
{
    const DialSurface source(dialMaster());
    QImage start = source.image();
    start.fill(Qt::magenta);
    DialSurface destination(start);
    DialCornerArray corners {};

    // The turned square reaches about 154 from the centre, counted as horizontal plus vertical
    // distance. Pixel (20, 5) is at 88.5 + 103.5 = 192, so it stays uncovered.
    RotateDial(destination, source, FullTurn / 8, corners);

    // The square turned by 45 degrees leaves the picture's four corners uncovered.
    const QImage &drawn = destination.image();
    for (const QPoint corner : { QPoint(0, 0), QPoint(217, 0), QPoint(0, 217), QPoint(217, 217),
                                 QPoint(20, 5), QPoint(5, 20) })
        QCOMPARE(drawn.pixel(corner), QColor(Qt::magenta).rgb());
    // The face is drawn all over: nothing inside the dial's disc keeps the old colour.
    for (int y = 20; y < 198; ++y)
        QVERIFY(drawn.pixel(109, y) != QColor(Qt::magenta).rgb());
    // The turn's centre lies beside this pixel, so it must keep its colour; a shifted drawing
    // could change it.
    QCOMPARE(drawn.pixel(109, 109), source.image().pixel(109, 109));
}

void TestDial::drawingsDoNotAccumulateAndLeaveTheSourceAlone()
{
    const QImage original = dialMaster();
    const DialSurface source(original);
    DialSurface once(original);
    DialSurface twice(original);
    DialSurface afterQuarter(original);
    DialCornerArray corners {};

    RotateDial(once, source, FullTurn / 7, corners);
    RotateDial(twice, source, FullTurn / 7, corners);
    // If drawings added up, this would stand at two sevenths of a turn. The corners still hold the
    // first drawing's values, which must not matter either.
    RotateDial(twice, source, FullTurn / 7, corners);
    QCOMPARE(twice.image(), once.image());

    // Each drawing turns the unturned source by the whole angle.
    DialSurface fresh(original);
    RotateDial(fresh, source, FullTurn / 6, corners);
    RotateDial(afterQuarter, source, FullTurn / 4, corners);
    RotateDial(afterQuarter, source, FullTurn / 6, corners);
    // Only the disc can be compared: outside the turned square one picture keeps the quarter-turn
    // drawing and the other the original. A radius of 105 lies inside the square at every angle,
    // as its sides are 109 from the centre.
    QCOMPARE(differingPixelsInDisc(afterQuarter.image(), fresh.image(), 105.0), 0);
    // Without this, a RotateDial() that drew nothing would pass the comparison above.
    QVERIFY(differingPixelsInDisc(fresh.image(), original, 105.0) > 1000);

    // The source has been through all the drawings by now and must still equal the picture it was
    // made from.
    QCOMPARE(source.image(), original);
}

void TestDial::turnedPixelsAreTheNearestSamples_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("size"); // 0: the whole picture
    QTest::addColumn<double>("angle");

    // Every second of seconds mode (and every whole minute of minutes mode).
    for (int second = 0; second <= 60; ++second)
        QTest::addRow("%d s", second) << 1 << 0 << FullTurn * second / 60;
    QTest::newRow("12:34 in minutes mode") << 1 << 0 << (12 / 60.0 + 34 / 3600.0) * FullTurn;
    QTest::newRow("59:59 in minutes mode") << 1 << 0 << (59 / 60.0 + 59 / 3600.0) * FullTurn;
    QTest::newRow("negative") << 1 << 0 << -1.0;
    QTest::newRow("odd size, one sixtieth") << 1 << 217 << FullTurn / 60;
    QTest::newRow("odd size, seventh") << 1 << 217 << FullTurn / 7;
    for (int scale : { 2, 3 }) {
        QTest::addRow("%dx, one second", scale) << scale << 0 << FullTurn / 60;
        QTest::addRow("%dx, eighth", scale) << scale << 0 << FullTurn / 8;
        QTest::addRow("%dx, 37 s", scale) << scale << 0 << FullTurn * 37 / 60;
    }
}

// Each destination pixel whose centre lies inside the parallelogram takes the source pixel
// its centre maps back to, worked out pixel by pixel in exact integers; all others keep
// their colour.
void TestDial::turnedPixelsAreTheNearestSamples()
{
    QFETCH(int, scale);
    QFETCH(int, size);
    QFETCH(double, angle);

    QImage picture = dialMaster(scale);
    if (size > 0)
        picture = picture.copy(0, 0, size, size);
    const DialSurface source(picture);
    QImage start = source.image();
    start.fill(Qt::magenta);
    DialSurface destination(start);
    DialCornerArray corners {};
    RotateDial(destination, source, angle, corners);

    const qint64 w = picture.width(), h = picture.height();
    const qint64 ax = corners[1].x() - corners[0].x(), ay = corners[1].y() - corners[0].y();
    const qint64 bx = corners[2].x() - corners[0].x(), by = corners[2].y() - corners[0].y();
    const qint64 det = ax * by - ay * bx;
    QVERIFY(det > 0);
    QImage expected = start;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // The centre, doubled, from the upper-left corner: s = sNum / (2 det), t likewise.
            const qint64 qx = 2 * x + 1 - 2 * qint64(corners[0].x());
            const qint64 qy = 2 * y + 1 - 2 * qint64(corners[0].y());
            const qint64 sNum = qx * by - qy * bx;
            const qint64 tNum = ax * qy - ay * qx;
            if (sNum < 0 || sNum >= 2 * det || tNum < 0 || tNum >= 2 * det)
                continue;
            const int u = int(w * sNum / (2 * det));
            const int v = int(h * tNum / (2 * det));
            expected.setPixel(x, y, source.image().pixel(u, v));
        }
    }
    QCOMPARE(destination.image(), expected);
}

void TestDial::everyCopyPathGivesThePlainPixels_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("size"); // 0: the whole picture
    QTest::addColumn<QPoint>("shift"); // of the turned corners, to clip the turn at an edge
    QTest::addColumn<double>("angle");

    // Every 7 minutes' worth of minutes mode (every degree and a half, off the whole
    // seconds), both senses, the pictures of every pixel ratio, an odd size, and turns
    // moved partly off the destination.
    for (int step = 0; step <= 240; ++step)
        QTest::addRow("1x, %d / 240 turn and a bit", step)
            << 1 << 0 << QPoint() << FullTurn * (step + 7 / 60.0) / 240;
    QTest::newRow("1x, negative") << 1 << 0 << QPoint() << -1.0;
    QTest::newRow("odd size, seventh") << 1 << 217 << QPoint() << FullTurn / 7;
    QTest::newRow("odd size, 13 s") << 1 << 217 << QPoint() << FullTurn * 13 / 60;
    QTest::newRow("clipped left and up") << 1 << 0 << QPoint(-90, -40) << FullTurn / 11;
    QTest::newRow("clipped right and down") << 1 << 0 << QPoint(70, 150) << FullTurn * 3 / 5;
    for (int scale : { 2, 3 }) {
        QTest::addRow("%dx, one second", scale) << scale << 0 << QPoint() << FullTurn / 60;
        QTest::addRow("%dx, 23 s", scale) << scale << 0 << QPoint() << FullTurn * 23 / 60;
        QTest::addRow("%dx, 44 s", scale) << scale << 0 << QPoint() << FullTurn * 44 / 60;
    }
}

// The turn takes the fastest path this processor has; each other one it has must give the
// same pixels as the plain loop, so a path another processor would pick is checked here too.
void TestDial::everyCopyPathGivesThePlainPixels()
{
    QFETCH(int, scale);
    QFETCH(int, size);
    QFETCH(QPoint, shift);
    QFETCH(double, angle);

    const QImage master = dialMaster(scale);
    const QImage picture =
        (size > 0 ? master.copy(0, 0, size, size) : master).convertToFormat(QImage::Format_RGB32);
    DialCornerArray corners { QPoint(0, 0), QPoint(picture.width(), 0),
                              QPoint(0, picture.height()) };
    for (QPoint &corner : corners)
        corner = RotatePoint(picture.width() / 2, picture.height() / 2, corner, angle) + shift;

    QImage plain(picture.size(), QImage::Format_RGB32);
    plain.fill(Qt::magenta);
    const QImage start = plain.copy();
    copyToParallelogram(plain, corners, picture, DialCopyPath::Plain);
    QVERIFY(plain != start);
    const QList<DialCopyPath> paths = dialCopyPaths();
    QCOMPARE(paths.constFirst(), DialCopyPath::Plain);
    for (const DialCopyPath path : paths) {
        QImage turned = start.copy();
        copyToParallelogram(turned, corners, picture, path);
        QVERIFY2(turned == plain, qPrintable(QStringLiteral("path %1").arg(int(path))));
    }
}

// RotateDial skips a turn its destination already holds; any change to either picture since
// has it drawn again.
void TestDial::aTurnIsDrawnAgainOnceEitherPictureChanged()
{
    DialSurface source(dialMaster());
    CountingSurface destination(dialMaster());
    DialCornerArray corners {};
    RotateDial(destination, source, FullTurn / 7, corners);
    const QImage turned = destination.image().copy();

    destination.image().fill(Qt::magenta);
    RotateDial(destination, source, FullTurn / 7, corners);
    QCOMPARE(differingPixelsInDisc(destination.image(), turned, 105.0), 0);

    QImage magenta = dialMaster();
    magenta.fill(Qt::magenta);
    destination.setImage(magenta);
    RotateDial(destination, source, FullTurn / 7, corners);
    QCOMPARE(differingPixelsInDisc(destination.image(), turned, 105.0), 0);

    source.image().fill(Qt::black);
    RotateDial(destination, source, FullTurn / 7, corners);
    QCOMPARE(destination.image().pixel(109, 109), QColor(Qt::black).rgb());
    // Every call refreshes, whether it drew or not.
    QCOMPARE(destination.refreshes, 4);
}

void TestDial::faultEndsTheProgram_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("angle not a number") << QStringLiteral("nan");
    QTest::newRow("32-bit overflow") << QStringLiteral("overflow");
}

void TestDial::faultEndsTheProgram()
{
    QFETCH(QString, fault);
    TestSupport::verifyFaultEndsChild(fault);
}

int main(int argc, char *argv[])
{
    const QByteArray fault = TestSupport::childScenario();
    if (!fault.isEmpty()) {
        return TestSupport::commitFault([&fault] {
            // The smallest 32-bit value: its offset from a centre at x = 1 is -2147483649, one
            // below the range. The overflow case uses angle 0, so the angle cannot be the cause.
            QPoint point(std::numeric_limits<qint32>::min(), 0);
            if (fault == "nan")
                RotatePoint(109, 109, point, std::numeric_limits<double>::quiet_NaN());
            else if (fault == "overflow")
                RotatePoint(1, 0, point, 0.0);
        });
    }
    QGuiApplication app(argc, argv);
    TestDial test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dial.moc"
