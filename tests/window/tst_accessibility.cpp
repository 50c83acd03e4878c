// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>

// Checks what a screen reader would be told about the real window. A table gives the name and role
// expected of ten controls, another test follows the button names as the captions change, and the
// last one catches the announcement at the end of a countdown. Each test run builds its own Form1
// and finds the controls by object name, so renaming a control breaks the lookup.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data();
    void names();
    void buttonNamesFollowTheirCaptions();
    void endIsAnnouncedOnce();
};

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("Picture2") << "Picture2"
                              << "Dial" << QAccessible::Client;
    QTest::newRow("Slider1") << "Slider1"
                             << "Set time" << QAccessible::Slider;
    QTest::newRow("Text1") << "Text1"
                           << "Run time seconds" << QAccessible::EditableText;
    QTest::newRow("Text2") << "Text2"
                           << "Run time minutes" << QAccessible::EditableText;
    QTest::newRow("Text3") << "Text3"
                           << "Set time minutes" << QAccessible::EditableText;
    QTest::newRow("Text4") << "Text4"
                           << "Set time seconds" << QAccessible::EditableText;
    QTest::newRow("Command1") << "Command1"
                              << "Seconds" << QAccessible::Button;
    QTest::newRow("Command2") << "Command2"
                              << "Start" << QAccessible::Button;
    QTest::newRow("Command3") << "Command3"
                              << "Reset" << QAccessible::Button;
    QTest::newRow("Label8") << "Label8"
                            << "Select slider, then use slider and arrow keys to adjust time. "
                               "Button shows mode, Seconds or Minutes."
                            << QAccessible::StaticText;
}

void TestAccessibility::names()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    Form1 window;
    window.show();
    // findChild gives null when no widget has this name, so the result is checked before it is
    // used.
    QWidget *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->role(), role);
    // A widget counts as invisible until its window is shown, which is why show() comes first.
    QVERIFY(!accessible->state().invisible);

    // The visible text stays as it was.
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), name);
}

void TestAccessibility::buttonNamesFollowTheirCaptions()
{
    Form1 window;
    window.show();
    auto *reset = window.findChild<QPushButton *>(QStringLiteral("Command3"));
    auto *startStop = window.findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *mode = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    // Reset loads the 10 seconds of the set time. Without it the run time is zero, and Start would
    // leave its caption as it is.
    reset->click();
    startStop->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(startStop)->text(QAccessible::Name),
             QStringLiteral("Stop"));
    // Stop first: the mode button does nothing while the countdown is running.
    startStop->click();
    mode->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(mode)->text(QAccessible::Name),
             QStringLiteral("Minutes"));
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace {
// Kept outside the test because the update handler is a plain function pointer and cannot capture
// anything.
QStringList announcements;
void recordAnnouncement(QAccessibleEvent *event)
{
    // The handler gets other accessibility events too, and the cast is valid just for this type.
    if (event->type() == QAccessible::Announcement)
        announcements << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
}
} // namespace
#endif

void TestAccessibility::endIsAnnouncedOnce()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt before 6.8 has no accessibility announcement");
#else
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announcements.clear();
    QAccessible::installUpdateHandler(recordAnnouncement);
    QAccessible::setActive(true);
    // Runs on every way out, including the early return of a failed check. Being declared after
    // the window, it also takes the handler away before the window is destroyed.
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    });

    // Two seconds: the slider moves in sixtieths of the unit.
    window.findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(2 * 60);
    window.countdown().startStop();
    // The first tick leaves one second and must stay silent; the second reaches zero and
    // announces.
    window.countdown().tick();
    QCOMPARE(announcements, QStringList());
    window.countdown().tick();
    QCOMPARE(announcements, QStringList({ QStringLiteral("Time is up") }));
    // Start with no time left only rings.
    window.countdown().startStop();
    QCOMPARE(announcements.size(), 1);
#endif
}

QTEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
