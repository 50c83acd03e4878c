// Run with QT_SCALE_FACTOR=2: every control fits and shows its text, and the dial is drawn.
#include "form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

// Shows the window at a device pixel ratio of 2 and checks its layout and its picture. One test
// walks the window's direct children and compares the room each has with the size of its text, in
// logical pixels; the other compares the grabbed dial with the bitmap it comes from, in physical
// pixels. Each makes its own window, and both depend on the scale factor being set in the
// environment before the application starts.
class TestHighDensity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsFitAtScaleTwo();
    void dialIsDrawnAtScaleTwo();
};

void TestHighDensity::controlsFitAtScaleTwo()
{
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Fails at once when the test is run without the scale factor, before the sizes below could
    // mislead.
    QCOMPARE(window.devicePixelRatioF(), 2.0);

    const QImage shot = window.grab().toImage();
    // Twice the window's logical size of 424 by 359.
    QCOMPARE(shot.size(), QSize(848, 718));

    // Direct children only: their geometry is in the window's coordinates, as the contains() check
    // needs.
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == QLatin1String("Picture1")) {
            QVERIFY(!child->isVisible());
            continue;
        }
        QVERIFY2(child->isVisible(), qPrintable(child->objectName()));
        QVERIFY2(window.rect().contains(child->geometry()), qPrintable(child->objectName()));

        // The text fits inside the control, word-wrapped where the control wraps.
        QString text;
        int flags = Qt::AlignLeft | Qt::AlignTop;
        QRect room = child->contentsRect();
        if (auto *label = qobject_cast<QLabel *>(child)) {
            text = label->text();
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
        } else if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            text = button->text();
            // Leaves a margin for the frame: 4 pixels at each side and 2 above and below, so a
            // button of 100 by 30 has 92 by 26 for its text.
            room.adjust(4, 2, -4, -2);
        } else if (qobject_cast<QLineEdit *>(child)) {
            text = QStringLiteral("60"); // the widest text a box ever shows
            room.adjust(2, 1, -2, -1);
        }
        if (text.isEmpty())
            continue;
        // Single lines are measured by their ink, which starts at the top of the line.
        const QFontMetrics metrics = child->fontMetrics();
        // Wrapped text is laid out in the room's width and grows downwards, so too many lines show
        // up as height. For a single line, bottom() counts from the baseline: ink that ends on it
        // gives -1 and a height equal to the ascent, while a descender reaching to 2 gives ascent
        // + 3.
        const QRect needed =
            (flags & Qt::TextWordWrap)
                ? metrics.boundingRect(room, flags, text)
                : QRect(0, 0, metrics.horizontalAdvance(text),
                        metrics.ascent() + metrics.tightBoundingRect(text).bottom() + 1);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height() + 1,
                 qPrintable(QStringLiteral("%1 needs %2x%3 in %4x%5")
                                .arg(child->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

void TestHighDensity::dialIsDrawnAtScaleTwo()
{
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage dial(QStringLiteral(":/dial.bmp"));
    const QImage shown = window.findChild<QWidget *>(QStringLiteral("Picture2"))->grab().toImage();
    QCOMPARE(shown.size(), QSize(436, 436));
    // Every tenth pixel of the picture shows up, doubled, where it belongs.
    int matching = 0, total = 0;
    // Runs over 5, 15 and so on to 215 both ways, 22 by 22 or 484 samples. Picture pixel (5, 15)
    // is looked up at (10, 30) in the grab.
    for (int y = 5; y < 218; y += 10)
        for (int x = 5; x < 218; x += 10) {
            ++total;
            const QColor expected = dial.pixelColor(x, y);
            const QColor actual = shown.pixelColor(2 * x, 2 * y);
            if (qAbs(expected.red() - actual.red()) < 40
                && qAbs(expected.green() - actual.green()) < 40)
                ++matching;
        }
    // In whole numbers 484 * 9 / 10 is 435, so at least 436 samples must match. The rest allows
    // for edges that scaling or drawing has blended.
    QVERIFY2(matching > total * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(matching).arg(total)));
}

QTEST_MAIN(TestHighDensity)

#include "tst_high_density.moc"
