// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "countdown/timer_state.h"
#include "support/test_support.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace TestSupport;

// Checks the window as it first appears and how the keyboard moves through it. The layout is
// compared control by control with a table of places, texts and fonts, and the slider, timer and
// countdown state with their starting values. The later tests send Tab, Backtab and Enter to see
// where focus goes and which button reacts. Controls are looked up by object name, so renaming one
// in the window breaks the tests here that use its name.
class TestWindowStartup : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void window();
    void controls_data();
    void controls();
    void startUpSettings();
    void dialShownUnturned();
    void firstFocusAndTabChain();
    void enterPressesTheFocusedButtonOnly_data();
    void enterPressesTheFocusedButtonOnly();

private:
    // Hides the function of the same name in TestSupport, which is why the call inside is
    // qualified; unqualified, the name would find this member again.
    template<typename T>
    T *control(const char *name) const
    {
        return TestSupport::control<T>(*m_window, name);
    }
};

void TestWindowStartup::window()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tockaloo"));
    QCOMPARE(m_window->size(), QSize(424, 359));
    // Equal smallest and largest sizes keep the user from resizing the window, so the fixed
    // positions in controls_data hold.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));

    // Nothing in the window is a default or cancel button.
    for (QPushButton *button : m_window->findChildren<QPushButton *>()) {
        // In a dialog, a default or auto-default button can take an Enter pressed elsewhere;
        // enterPressesTheFocusedButtonOnly checks the same rule with real keys.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    QVERIFY(m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() >= 18);
    // Every text fits its control at 96 dpi, Label8's four lines within 129 x 81.
    QCOMPARE(unfitTexts(*m_window), QStringList());
}

// One row for each of the 18 controls, with its place as x, y, width and height inside the window.
// The pictures and the slider have no text and expect an empty one.
void TestWindowStartup::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points"); // 0: the window's own font

    auto row = [](const char *name, QRect geometry, const char *text, double points) {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(text)
                            << points;
    };
    // At 96 dpi 14.25 points are 14.25 x 96 / 72 = 19 pixels; likewise 9.75 points are 13 and 9
    // points are 12.
    row("Label1", { 115, 0, 25, 20 }, "V", 14.25);
    row("Picture2", { 16, 24, 218, 218 }, "", 0.0);
    row("Picture1", { 32, 32, 218, 218 }, "", 0.0);
    row("Slider1", { 16, 248, 241, 17 }, "", 0.0);
    row("Command2", { 16, 280, 97, 33 }, "Start", 14.25);
    row("Command3", { 168, 280, 73, 33 }, "Reset", 14.25);
    row("Text2", { 256, 8, 65, 28 }, "0", 14.25);
    row("Text1", { 336, 8, 65, 30 }, "0", 14.25);
    row("Label2", { 256, 40, 73, 17 }, "Minutes", 0.0);
    row("Label4", { 344, 40, 49, 17 }, "Seconds", 0.0);
    row("Label6", { 288, 64, 81, 17 }, "Run Time", 9.75);
    row("Text3", { 256, 104, 73, 25 }, "0", 14.25);
    row("Text4", { 336, 104, 73, 25 }, "0", 14.25);
    row("Label5", { 256, 136, 73, 17 }, "Minutes", 0.0);
    row("Label3", { 336, 136, 49, 17 }, "Seconds", 0.0);
    row("Label7", { 288, 160, 81, 17 }, "Set Time", 9.75);
    row("Command1", { 272, 200, 105, 33 }, "Seconds", 14.25);
    row("Label8", { 272, 256, 129, 81 },
        "Select slider, then use slider and arrow keys to adjust time. Button shows mode, "
        "Seconds or Minutes.",
        9.0);
}

void TestWindowStartup::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(double, points);

    QWidget *widget = m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    // A widget's geometry is relative to its parent, so the table's coordinates hold only for
    // direct children of the window.
    QCOMPARE(widget->parentWidget(), m_window.get());
    QCOMPARE(widget->geometry(), geometry);

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        shown = button->text();
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        shown = box->text();
    // A widget of none of the three kinds leaves shown null, which compares equal to the empty
    // text in its row.
    QCOMPARE(shown, text);

    if (points > 0) {
        // family() returns the name that was asked for, whichever face is installed; QFontInfo
        // below tells what the system really gave.
        QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().weight(), QFont::Bold);
        QVERIFY(!widget->font().italic() && !widget->font().underline());
        // fontconfig gives a face with Arial's metrics for the name.
        QVERIFY2(QFontInfo(widget->font()).bold(), qPrintable(QFontInfo(widget->font()).family()));
    } else {
        QCOMPARE(widget->font(), m_window->font());
        QCOMPARE(widget->font().weight(), QFont::Normal);
    }
}

void TestWindowStartup::startUpSettings()
{
    auto *slider = control<QSlider>("Slider1");
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 3600);
    QCOMPARE(slider->value(), 0);
    // 60 units are one second in the seconds mode the window opens in, so one arrow key changes
    // the time by a second.
    QCOMPARE(slider->singleStep(), 60);

    auto *timer = control<QTimer>("Timer1");
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    // Qt's default coarse timer may be off by up to five percent, 50 ms in each second; the
    // precise type aims at the millisecond.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(!timer->isActive());

    QVERIFY(!control<QWidget>("Picture1")->isVisible());
    QVERIFY(control<QWidget>("Picture2")->isVisible());
    // A drag sets the value on release; the thumb's moves reach the countdown as they come.
    QVERIFY(!slider->hasTracking());
    QVERIFY(control<QLabel>("Label8")->wordWrap());

    const TimerState &state = m_window->timerState();
    QCOMPARE(state.Stopped, qint16(1));
    QCOMPARE(state.Mode, SecondsMode);
    // The set time starts at 10 although the slider stands at 0 and the boxes show 0; Reset loads
    // these 10 seconds, as the Enter test uses.
    QCOMPARE(state.SetSeconds, 10.0);
}

// Compares the picture itself with the master, so a dial drawn at an angle is noticed whatever the
// timer state says.
void TestWindowStartup::dialShownUnturned()
{
    QCOMPARE(shownDial(*m_window), dialMaster());
}

// Nine Tabs lead from Picture2 through the chain and back to it, then nine Backtabs go the other
// way round. Leaving a control out of the tab order, or adding one, changes the chain.
void TestWindowStartup::firstFocusAndTabChain()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("Picture2"));

    const QStringList chain = { "Slider1",  "Text1", "Text2", "Command1", "Command2",
                                "Command3", "Text3", "Text4", "Picture2" };
    for (const QString &next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Starts at the last entry but one, because focus already stands on Picture2, the last. The
    // loop ends on Slider1, and the Backtab after it wraps round to Picture2.
    for (auto it = chain.crbegin() + 1; it != chain.crend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), *it);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Picture2"));
}

void TestWindowStartup::enterPressesTheFocusedButtonOnly_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected"); // run seconds, Start/Stop caption, mode caption

    // Paused at 9 of 10 seconds: Start resumes, Reset reloads 10, the mode button clears.
    for (auto [key, keyName] :
         { std::pair(Qt::Key_Return, "Return"), { Qt::Key_Enter, "keypad Enter" } }) {
        // The column holds an int, so the key is converted here and turned back into a Qt::Key in
        // the test.
        QTest::addRow("%s on Start", keyName) << "Command2" << int(key) << "9 Stop Seconds";
        QTest::addRow("%s on Reset", keyName) << "Command3" << int(key) << "10 Start Seconds";
        QTest::addRow("%s on the mode button", keyName)
            << "Command1" << int(key) << "0 Start Minutes";
        // On the slider, the dial or a box Enter must do nothing, so these rows expect the paused
        // state unchanged.
        QTest::addRow("%s on the slider", keyName) << "Slider1" << int(key) << "9 Start Seconds";
        QTest::addRow("%s on the dial", keyName) << "Picture2" << int(key) << "9 Start Seconds";
        QTest::addRow("%s on a box", keyName) << "Text3" << int(key) << "9 Start Seconds";
    }
}

void TestWindowStartup::enterPressesTheFocusedButtonOnly()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, expected);

    // Reset loads the 10, Start sets it running, one tick leaves 9, and the second click on the
    // same button pauses it there.
    control<QPushButton>("Command3")->click(); // 10 seconds
    control<QPushButton>("Command2")->click();
    m_window->countdown().tick();
    control<QPushButton>("Command2")->click();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Qualified, because the class's own control would be found first and it needs a type
    // argument.
    QWidget *target = TestSupport::control(*m_window, qPrintable(focus));
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Created after the preparation, so that it counts bells caused by Enter alone.
    QSignalSpy dings(m_window.get(), &Form1::dinged);

    // Through the event loop, as a keyboard delivers it; keypad Enter carries its modifier.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();

    const QString shown =
        QStringList { control<QLineEdit>("Text1")->text(), control<QPushButton>("Command2")->text(),
                      control<QPushButton>("Command1")->text() }
            .join(u' ');
    QCOMPARE(shown, expected);
    QCOMPARE(dings.count(), 0);
    // A press by key must leave focus where it was, on the buttons as well as on the other
    // controls.
    QCOMPARE(QApplication::focusWidget(), target);
}

QTEST_MAIN(TestWindowStartup)

#include "tst_window_startup.moc"
