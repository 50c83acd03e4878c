// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The window moved between two screens side by side, at pixel ratios 1 and 2, while it
// counts down: the dial is drawn again from the master of the new ratio, at the angle it
// stood at, and the countdown goes on as if nothing happened.
#include "support/test_support.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

using namespace TestSupport;

class TestScreenChange : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dialFollowsTheScreen();
    void dialFollowsARatioChangeAlone();

private:
    void moveTo(const char *screen, QPoint where);
    // The dial at the screen's resolution, turned from the master to each angle in turn.
    void verifyDialAt(int scale, const QList<double> &angles);
};

void TestScreenChange::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::screens().at(1)->devicePixelRatio(), 2.0);
}

void TestScreenChange::moveTo(const char *screen, QPoint where)
{
    m_window->move(where);
    QTRY_COMPARE(m_window->screen()->name(), QLatin1String(screen));
}

void TestScreenChange::verifyDialAt(int scale, const QList<double> &angles)
{
    QImage shown = shownDial(*m_window);
    QCOMPARE(shown.size(), QSize(218 * scale, 218 * scale));
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, turnedMaster(scale, angles));
}

void TestScreenChange::dialFollowsTheScreen()
{
    slider()->setValue(7 * 60);
    click("Command2");
    m_window->countdown().tick();
    const double first = m_window->timerState().DialAngle;
    m_window->countdown().tick();
    const double angle = m_window->timerState().DialAngle;
    verifyDialAt(1, { 7 / 60.0 * FullTurn, first, angle });
    if (QTest::currentTestFailed())
        return;
    const QStringList before = boxes();

    // A new screen's master, turned once to where the dial stood.
    moveTo("two", { 900, 100 });
    verifyDialAt(2, { angle });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_window->timerState().DialAngle, angle);
    QCOMPARE(boxes(), before);
    QVERIFY(timer()->isActive());
    QCOMPARE(button("Command2")->text(), QStringLiteral("Stop"));

    // The next tick turns the finer picture.
    m_window->countdown().tick();
    const double next = m_window->timerState().DialAngle;
    QVERIFY(next != angle);
    verifyDialAt(2, { angle, next });

    moveTo("one", { 100, 100 });
    verifyDialAt(1, { next });
}

// Since Qt 6.6 a platform may change the ratio apart from the screen change: the dial
// follows the ratio's own event even when the window hears nothing of the screen.
void TestScreenChange::dialFollowsARatioChangeAlone()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    QSKIP("Qt before 6.6 tells a ratio change only with the screen change");
#else
    QVERIFY(m_window->windowHandle()->disconnect(m_window.get()));
    slider()->setValue(7 * 60);
    click("Command2");
    moveTo("two", { 900, 100 });
    verifyDialAt(2, { 7 / 60.0 * FullTurn });
#endif
}

int main(int argc, char *argv[])
{
    // Two offscreen screens described to Qt's offscreen platform in a file of its own, the
    // second of twice the density. Qt 6.8's offscreen platform ignores a screen's "dpr", so
    // the ratio comes from the scale factors, which both Qt versions take.
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({ "screens": [
        { "name": "one", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96,
          "logicalBaseDpi": 96, "dpr": 1 },
        { "name": "two", "x": 800, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96,
          "logicalBaseDpi": 96, "dpr": 1 } ] })");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "one=1;two=2");
    QApplication app(argc, argv);
    TestScreenChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_change.moc"
