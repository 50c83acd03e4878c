// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/language.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// What the window tells assistive technology, as "kind object text": a changed name or
// description with the new text, and announcements (Qt 6.8) or notifications shown (before
// 6.8). The slider's value changes are left out: they never reach the bus.
QStringList told;
void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *accessible = event->accessibleInterface();
    const QString name =
        accessible && accessible->object() ? accessible->object()->objectName() : QString();
    switch (event->type()) {
    case QAccessible::NameChanged:
        told << QStringLiteral("name ") + name + u' ' + accessible->text(QAccessible::Name);
        break;
    case QAccessible::DescriptionChanged:
        told << QStringLiteral("description ") + name + u' '
                    + accessible->text(QAccessible::Description);
        break;
    case QAccessible::ObjectShow:
        if (accessible && accessible->role() == QAccessible::Notification)
            told << QStringLiteral("notification ") + accessible->text(QAccessible::Name);
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        told << QStringLiteral("announcement ")
                    + static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        break;
#endif
    default:
        break;
    }
}

void setActive(bool active)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8 the platform's side stays off, whatever QAccessible::setActive says; a
    // screen reader turns it on.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
#else
    QAccessible::setActive(active);
#endif
}

// Records what the window tells, from here to the end of the scope.
auto listen()
{
    told.clear();
    QAccessible::installUpdateHandler(recordEvent);
    setActive(true);
    return qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        setActive(false);
    });
}

QString endTold()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return QStringLiteral("announcement Time is up");
#else
    return QStringLiteral("notification Time is up");
#endif
}

QStringList namesIn(QAccessibleInterface *accessible)
{
    QStringList names { accessible->text(QAccessible::Name) };
    for (int i = 0; i < accessible->childCount(); ++i)
        names << namesIn(accessible->child(i));
    return names;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void names_data();
    void names();
    void buttonNamesFollowTheirCaptions();
    void markIsLeftOut();
    void sliderTellsWordsNotNumbers();
    void sliderActionsMoveIt();
    void eachMoveIsToldOnce_data();
    void eachMoveIsToldOnce();
    void dialTellsTheRunTime();
    void endIsAnnouncedOnce_data();
    void endIsAnnouncedOnce();
};

// The English plural forms: "1 second", whatever the locale.
void TestAccessibility::initTestCase()
{
    QVERIFY(Language::use(QStringLiteral("en")));
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("Picture2") << "Picture2"
                              << "Dial"
                              << "0 seconds left" << QAccessible::Client;
    QTest::newRow("Slider1") << "Slider1"
                             << "Set time"
                             << "0 seconds" << QAccessible::Slider;
    QTest::newRow("Text1") << "Text1"
                           << "Run time seconds" << QString() << QAccessible::EditableText;
    QTest::newRow("Text2") << "Text2"
                           << "Run time minutes" << QString() << QAccessible::EditableText;
    QTest::newRow("Text3") << "Text3"
                           << "Set time minutes" << QString() << QAccessible::EditableText;
    QTest::newRow("Text4") << "Text4"
                           << "Set time seconds" << QString() << QAccessible::EditableText;
    QTest::newRow("Command1") << "Command1"
                              << "Seconds" << QString() << QAccessible::Button;
    QTest::newRow("Command2") << "Command2"
                              << "Start" << QString() << QAccessible::Button;
    QTest::newRow("Command3") << "Command3"
                              << "Reset" << QString() << QAccessible::Button;
    QTest::newRow("Label8") << "Label8"
                            << "Select slider, then use slider and arrow keys to adjust time. "
                               "Button shows mode, Seconds or Minutes."
                            << QString() << QAccessible::StaticText;
}

void TestAccessibility::names()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QAccessible::Role, role);

    Form1 window;
    window.show();
    QWidget *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QCOMPARE(accessible->role(), role);
    QVERIFY(!accessible->state().invisible);
    // Found where a screen reader looks: among the window's children.
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(parent->indexOfChild(accessible) >= 0);
    QCOMPARE(parent->child(parent->indexOfChild(accessible)), accessible);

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
    const auto restore = listen();
    reset->click();
    startStop->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(startStop)->text(QAccessible::Name),
             QStringLiteral("Stop"));
    startStop->click();
    mode->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(mode)->text(QAccessible::Name),
             QStringLiteral("Minutes"));
    // Each caption change is told with its new text.
    QCOMPARE(
        told.filter(QStringLiteral("name ")),
        QStringList({ QStringLiteral("name Command2 Stop"), QStringLiteral("name Command2 Start"),
                      QStringLiteral("name Command1 Minutes") }));
}

// The "V" above the dial is a picture of a pointer: a screen reader would spell it out.
void TestAccessibility::markIsLeftOut()
{
    Form1 window;
    window.show();
    auto *mark = window.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(mark);
    QCOMPARE(mark->text(), QStringLiteral("V"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(accessible->indexOfChild(QAccessible::queryAccessibleInterface(mark)), -1);
    const QStringList names = namesIn(accessible);
    QVERIFY2(!names.contains(QStringLiteral("V")), qPrintable(names.join(u'|')));
    // Every other control is there.
    QVERIFY(names.contains(QStringLiteral("Dial")));
    QCOMPARE(accessible->childCount(),
             int(window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size()) - 1);
}

// The slider's position is in sixtieths of a second in seconds mode: a number or a
// percentage of it means nothing to a listener.
void TestAccessibility::sliderTellsWordsNotNumbers()
{
    Form1 window;
    window.show();
    auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    QVERIFY(!accessible->valueInterface());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // No value text either: the description says it, once.
    QVERIFY(!accessible->attributesInterface());
#endif
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(slider->value(), 300);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("5 seconds"));
}

void TestAccessibility::sliderActionsMoveIt()
{
    Form1 window;
    window.show();
    auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(slider);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(slider->value(), 120);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("2 seconds"));
    QCOMPARE(window.timerState().SetSeconds, 2.0);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("1 second"));
}

void TestAccessibility::eachMoveIsToldOnce_data()
{
    QTest::addColumn<bool>("minutesMode");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("tellings");
    const auto slider = [](const char *words) {
        return QStringLiteral("description Slider1 ") + QLatin1String(words);
    };
    QTest::newRow("Right") << false << int(Qt::Key_Right) << QStringList { slider("1 second") };
    QTest::newRow("Page Up") << false << int(Qt::Key_PageUp) << QStringList { slider("5 seconds") };
    QTest::newRow("End") << false << int(Qt::Key_End) << QStringList { slider("60 seconds") };
    QTest::newRow("minutes End") << true << int(Qt::Key_End)
                                 << QStringList { slider("60 minutes") };
    QTest::newRow("minutes Page Up")
        << true << int(Qt::Key_PageUp) << QStringList { slider("5 minutes") };
    // At the end of the range nothing moves, and nothing is told.
    QTest::newRow("Home at 0") << false << int(Qt::Key_Home) << QStringList();
}

void TestAccessibility::eachMoveIsToldOnce()
{
    QFETCH(bool, minutesMode);
    QFETCH(int, key);
    QFETCH(QStringList, tellings);

    Form1 window;
    window.show();
    if (minutesMode)
        window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
    slider->setFocus();
    const auto restore = listen();
    QTest::keyClick(slider, Qt::Key(key));
    // The dial is told the new run time too; a screen reader speaks only the focused one.
    QCOMPARE(told.filter(QStringLiteral(" Slider1 ")), tellings);
}

void TestAccessibility::dialTellsTheRunTime()
{
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *dial = window.findChild<QWidget *>(QStringLiteral("Picture2"));
    auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(dial);
    slider->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("3 seconds left"));

    const auto restore = listen();
    window.countdown().startStop();
    window.countdown().tick();
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("2 seconds left"));
    // With the focus on the dial, no tick is told, or a screen reader would speak each one;
    // the dial is brought up to date when the focus comes back to it.
    dial->setFocus();
    told.clear();
    window.countdown().tick();
    QCOMPARE(told.filter(QStringLiteral(" Picture2 ")), QStringList());
    slider->setFocus();
    dial->setFocus();
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("1 second left"));
    QCOMPARE(told.filter(QStringLiteral(" Picture2 ")),
             QStringList { QStringLiteral("description Picture2 1 second left") });

    // Minutes mode, whose run time has minutes and seconds.
    window.countdown().startStop();
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    QTest::keyClick(slider, Qt::Key_PageUp);
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("5 minutes 30 seconds left"));
}

void TestAccessibility::endIsAnnouncedOnce_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QStringList>("tellings");
    QTest::newRow("window active") << true << QStringList { endTold() };
    // An end nobody saw gets the desktop's notification; a second one would be spoken twice.
    QTest::newRow("another window active") << false << QStringList();
}

void TestAccessibility::endIsAnnouncedOnce()
{
    QFETCH(bool, active);
    QFETCH(QStringList, tellings);

    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget other;
    if (!active) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window.isActiveWindow());
    }
    const auto restore = listen();

    // Two seconds: the slider moves in sixtieths of the unit.
    window.findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(2 * 60);
    window.countdown().startStop();
    told.clear();
    window.countdown().tick();
    QCOMPARE(told.filter(QRegularExpression(QStringLiteral("^(announcement|notification)"))),
             QStringList());
    window.countdown().tick();
    // The bell's end comes after the sound, from the event loop.
    QTRY_COMPARE(told.filter(QRegularExpression(QStringLiteral("^(announcement|notification)"))),
                 tellings);
    // Start with no time left only rings.
    window.countdown().startStop();
    QTest::qWait(100);
    QCOMPARE(told.filter(QRegularExpression(QStringLiteral("^(announcement|notification)"))),
             tellings);
}

QTEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
