// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Run at QT_SCALE_FACTOR 2, 3 and 1.5 (see CMakeLists.txt): every control fits and shows its
// text, and the dial is drawn at the screen's resolution, as crisp as the text.
#include "countdown/timer_state.h"
#include "dial/dial_rotation.h"
#include "dial/dial_surface.h"
#include "support/test_support.h"

#include <QApplication>

#include <cmath>

using namespace TestSupport;

namespace {

// Blockiness: where the picture changes sharply across three pixels in a row, how often the
// pixel between the two repeats one of them. A picture blown up by whole or fractional
// factors repeats pixels there; one drawn at its resolution, or drawn down smoothly, rarely.
double repeatsAtEdges(const QImage &image)
{
    const double centre = image.width() / 2.0;
    const double radius = image.width() * 0.45;
    auto grey = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
    int repeats = 0, edges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x + 2 < image.width(); ++x) {
            const double dx = x + 1 - centre, dy = y - centre;
            if (dx * dx + dy * dy > radius * radius || std::abs(grey(x, y) - grey(x + 2, y)) < 96)
                continue;
            ++edges;
            const QRgb middle = image.pixel(x + 1, y);
            if (middle == image.pixel(x, y) || middle == image.pixel(x + 2, y))
                ++repeats;
        }
    return double(repeats) / edges;
}

} // namespace

class TestHighDensity : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void controlsFit();
    void dialAtTheScreensResolution_data();
    void dialAtTheScreensResolution();

private:
    qreal ratio() const { return m_window->devicePixelRatioF(); }
};

void TestHighDensity::controlsFit()
{
    QVERIFY2(ratio() > 1, "run with QT_SCALE_FACTOR set");
    const QImage shot = m_window->grab().toImage();
    QCOMPARE(shot.size(), (QSizeF(424, 359) * ratio()).toSize());
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QCOMPARE(child->isVisible(), child->objectName() != QLatin1String("Picture1"));
        QVERIFY2(m_window->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    QCOMPARE(unfitTexts(*m_window), QStringList());
}

void TestHighDensity::dialAtTheScreensResolution_data()
{
    QTest::addColumn<int>("seconds");
    for (int seconds : { 0, 1, 7, 15, 30, 52 })
        QTest::addRow("%d s", seconds) << seconds;
}

void TestHighDensity::dialAtTheScreensResolution()
{
    QFETCH(int, seconds);
    slider()->setValue(3600);
    slider()->setValue(seconds * 60);
    const double angle = m_window->timerState().DialAngle;
    QCOMPARE(angle, seconds / 60.0 * FullTurn);

    QImage shown = shownDial(*m_window);
    const int pixels = int(std::lround(218 * ratio()));
    QCOMPARE(shown.size(), QSize(pixels, pixels));
    shown.setDevicePixelRatio(1);

    const double whole = std::round(ratio());
    if (ratio() == whole) {
        // The master of this ratio, turned about its own centre with corners from its size:
        // at a quarter turn (436, 0), (436, 436), (0, 0) at ratio 2.
        const int scale = int(whole);
        DialCornerArray corners {};
        QCOMPARE(shown, turnedMaster(scale, { angle }, &corners));
        QCOMPARE(m_window->timerState().DialCorners, corners);
        if (seconds == 15)
            QCOMPARE(corners[1], QPoint(218 * scale, 218 * scale));

        // Not the 1x picture blown up, which repeats its pixels at every edge.
        const double shownRepeats = repeatsAtEdges(shown);
        const double blownUp = repeatsAtEdges(turnedMaster(1, { angle }).scaled(pixels, pixels));
        QVERIFY2(shownRepeats < blownUp / 2,
                 qPrintable(QStringLiteral("repeats at edges: shown %1, 1x blown up %2")
                                .arg(shownRepeats)
                                .arg(blownUp)));
    } else {
        // A fractional ratio shows the next finer master drawn down smoothly, no blockier
        // than the 1x picture is at ratio 1.
        const double shownRepeats = repeatsAtEdges(shown);
        const double oneX = repeatsAtEdges(turnedMaster(1, { angle }));
        const double blownUp = repeatsAtEdges(turnedMaster(1, { angle }).scaled(pixels, pixels));
        QVERIFY2(shownRepeats <= oneX * 1.1 + 0.01 && shownRepeats < blownUp,
                 qPrintable(QStringLiteral("repeats at edges: shown %1, 1x at ratio 1 %2, "
                                           "1x blown up %3")
                                .arg(shownRepeats)
                                .arg(oneX)
                                .arg(blownUp)));
    }
}

QTEST_MAIN(TestHighDensity)

#include "tst_high_density.moc"
