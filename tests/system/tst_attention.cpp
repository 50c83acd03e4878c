// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The signal outside the window at the end of a countdown, on a private session bus
// (tests/support/private-bus.conf, which starts no service) with a stand-in for the desktop's
// notification service.
#include "app/environment.h"
#include "app/language.h"
#include "base/config.h"
#include "countdown/timer_state.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace TestSupport;

namespace {

// The child side of noSessionBus: a countdown's end with no bus at all.
int runWithoutBus(int argc, char *argv[])
{
    // Runs before the application object, so that no bus is looked for where none runs.
    Startup::prepareEnvironment();
    QApplication app(argc, argv);
    Form1 window;
    QWidget other;
    window.show();
    other.show();
    // The end must find the window inactive, since an active one is not notified and the case
    // would then prove nothing.
    other.activateWindow();
    QCoreApplication::processEvents();
    // In seconds mode 60 slider units are one second, so the single tick below ends the countdown.
    control<QSlider>(window, "Slider1")->setValue(60);
    control<QPushButton>(window, "Command2")->click();
    QElapsedTimer clock;
    clock.start();
    // Called directly instead of waiting for the timer; with no event loop running, the clock
    // measures just what the end does before it returns.
    window.countdown().tick();
    // noSessionBus splits this line at spaces and reads the fifth word: "active 0, end took 12 ms"
    // gives 12. A change of wording here must be made there too.
    std::printf("active %d, end took %lld ms\n", int(window.isActiveWindow()), clock.elapsed());
    return 0;
}

} // namespace

class TestAttention : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void inactiveWindowIsNotifiedOnceAndWithdrawnOnActivation();
    void notificationInTheUsersLanguage_data();
    void notificationInTheUsersLanguage();
    void nextStartWithdrawsTheNotification();
    void activeWindowIsNotNotified();
    void startWithNoTimeLeftIsNotNotified();
    void slowServerLeavesNothingOpen();
    void clickOnTheNotificationBringsTheWindowBack();
    void gnomeShellBringsTheWindowBackItself();
    void noSessionBus();

private:
    // Brings the window to the end of a one-second countdown in whichever mode it is in: the
    // slider is set to 1 in minutes mode or 60 in seconds mode, then Start and one tick. A failed
    // check returns from this helper only, so the calling case goes on.
    void finishOneSecond()
    {
        const bool minutes = m_window->timerState().Mode == MinutesMode;
        control<QSlider>(*m_window, "Slider1")->setValue(minutes ? 1 : 60);
        control<QPushButton>(*m_window, "Command2")->click();
        m_window->countdown().tick();
        QCOMPARE(m_window->timerState().Stopped, qint16(1));
    }
    // Activation changes through the event loop, so this polls until the window has really lost
    // it. Without that, the end of the countdown could still find the window active and send
    // nothing.
    void makeInactive()
    {
        m_other.activateWindow();
        QTRY_VERIFY(!m_window->isActiveWindow());
    }

    QProcess m_bus;
    std::unique_ptr<QDBusConnection> m_standIn;
    // Outlives the windows of the single cases, so whatever a case changes in it must be put back:
    // init() clears the records, and scope guards restore the delay and the server name.
    NotificationService m_service;
    std::unique_ptr<Form1> m_window;
    QWidget m_other;
};

// The bus and the service name are in place before init() makes the first window, so no window
// meets a bus without a notification service.
void TestAttention::initTestCase()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("dbus-daemon"));
    m_standIn = useSessionBus(m_bus);
    QVERIFY(m_standIn);
    QDBusConnection &standIn = *m_standIn;
    QVERIFY(standIn.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QVERIFY(standIn.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_service,
                                   QDBusConnection::ExportAllSlots));
    m_service.bus = standIn;
    m_other.setWindowTitle(QStringLiteral("another window"));
    m_other.show();
}

void TestAttention::cleanupTestCase()
{
    stopProcess(m_bus);
}

void TestAttention::init()
{
    // Empties the records, so each case counts its own notifications from zero. The cases that
    // name an id expect 101 for the first one after this and 102 for the second.
    m_service.notified.clear();
    m_service.closed.clear();
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAttention::cleanup()
{
    // The window goes first, then the language that notificationInTheUsersLanguage may have set;
    // the other cases compare English text.
    m_window.reset();
    Language::use({});
}

// The bodies as sent, for the numbers whose plural forms and cases differ: the time is a
// phrase on its own, so no language has to decline it.
void TestAttention::notificationInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("minutesMode");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("action");
    // In Polish 21 takes the form of 5 (sekund) and 22 that of 2 (sekundy), while in Russian 21
    // takes the form of 1 (секунда).
    const QList<int> numbers { 1, 2, 5, 21, 22 };
    // The first five bodies match the numbers by index; the sixth is for the minutes mode row. A
    // number added above needs its body at the same place in each language.
    const QList<std::tuple<const char *, QString, QStringList, QString>> languages {
        { "pl",
          QStringLiteral("Czas minął"),
          { QStringLiteral("Koniec odliczania: 1 sekunda."),
            QStringLiteral("Koniec odliczania: 2 sekundy."),
            QStringLiteral("Koniec odliczania: 5 sekund."),
            QStringLiteral("Koniec odliczania: 21 sekund."),
            QStringLiteral("Koniec odliczania: 22 sekundy."),
            QStringLiteral("Koniec odliczania: 1:30.") },
          QStringLiteral("Pokaż Tockaloo") },
        { "ru",
          QStringLiteral("Время вышло"),
          { QStringLiteral("Обратный отсчёт завершён: 1 секунда."),
            QStringLiteral("Обратный отсчёт завершён: 2 секунды."),
            QStringLiteral("Обратный отсчёт завершён: 5 секунд."),
            QStringLiteral("Обратный отсчёт завершён: 21 секунда."),
            QStringLiteral("Обратный отсчёт завершён: 22 секунды."),
            QStringLiteral("Обратный отсчёт завершён: 1:30.") },
          QStringLiteral("Показать Tockaloo") },
        // No space between a number and its unit.
        { "ja",
          QStringLiteral("時間になりました"),
          { QStringLiteral("1秒のカウントダウンが終了しました。"),
            QStringLiteral("2秒のカウントダウンが終了しました。"),
            QStringLiteral("5秒のカウントダウンが終了しました。"),
            QStringLiteral("21秒のカウントダウンが終了しました。"),
            QStringLiteral("22秒のカウントダウンが終了しました。"),
            QStringLiteral("1:30のカウントダウンが終了しました。") },
          QStringLiteral("Tockaloo を表示") },
    };
    for (const auto &[language, summary, bodies, action] : languages) {
        // Bounded by the numbers, not the bodies, which leaves the sixth body to the row after the
        // loop.
        for (int i = 0; i < numbers.size(); ++i)
            QTest::addRow("%s %d s", language, numbers[i])
                << QString::fromLatin1(language) << false << numbers[i] << summary << bodies[i]
                << action;
        // 90 seconds in minutes mode, which the body shows as 1:30.
        QTest::addRow("%s minutes", language)
            << QString::fromLatin1(language) << true << 90 << summary << bodies.last() << action;
    }
    QTest::newRow("de 1 s") << QStringLiteral("de") << false << 1
                            << QStringLiteral("Die Zeit ist um")
                            << QStringLiteral("Der Countdown von 1 Sekunde ist abgelaufen.")
                            << QStringLiteral("Tockaloo anzeigen");
}

void TestAttention::notificationInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, minutesMode);
    QFETCH(int, seconds);
    QFETCH(QString, summary);
    QFETCH(QString, body);
    QFETCH(QString, action);
    // The window from init() was made before the language was chosen. It is replaced, so that the
    // one under test is built wholly in the new language.
    m_window.reset();
    QVERIFY(Language::use(language));
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    makeInactive();
    if (minutesMode)
        control<QPushButton>(*m_window, "Command1")->click();
    // A slider unit is a second in minutes mode, a sixtieth of one in seconds mode.
    control<QSlider>(*m_window, "Slider1")->setValue(minutesMode ? seconds : seconds * 60);
    control<QPushButton>(*m_window, "Command2")->click();
    // One tick is one second in either mode, so the 1:30 row takes 90 ticks, run at once instead
    // of over a minute and a half.
    for (int tick = 0; tick < seconds; ++tick)
        m_window->countdown().tick();
    QCOMPARE(m_window->timerState().Stopped, qint16(1));
    // The notification crosses the bus and arrives through this event loop, hence the polling.
    QTRY_COMPARE(m_service.notified.size(), 1);
    const NotificationService::Notification &n = m_service.notified.first();
    QCOMPARE(n.summary, summary);
    QCOMPARE(n.body, body);
    // Actions are sent as pairs of a key and a label: the key stays "default" in any language, and
    // only the label is translated.
    QCOMPARE(n.actions, QStringList({ QStringLiteral("default"), action }));
}

void TestAttention::inactiveWindowIsNotifiedOnceAndWithdrawnOnActivation()
{
    makeInactive();
    finishOneSecond();
    QTRY_COMPARE(m_service.notified.size(), 1);
    const NotificationService::Notification &n = m_service.notified.first();
    QCOMPARE(n.appName, QStringLiteral("Tockaloo"));
    QCOMPARE(n.icon, QStringLiteral(TOCKALOO_APP_ID));
    QCOMPARE(n.summary, QStringLiteral("Time is up"));
    QCOMPARE(n.body, QStringLiteral("The countdown of 1 second has ended."));
    QCOMPARE(n.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral(TOCKALOO_APP_ID));
    QCOMPARE(n.actions.value(0), QStringLiteral("default"));
    QCOMPARE(n.actions.size(), 2);
    // Time for a second notification or an early withdrawal to show up, neither of which polling
    // could rule out.
    QTest::qWait(200);
    QCOMPARE(m_service.notified.size(), 1);
    QVERIFY(m_service.closed.isEmpty());

    m_window->activateWindow();
    QTRY_COMPARE(m_service.closed, QList<uint>({ 101 }));
}

void TestAttention::nextStartWithdrawsTheNotification()
{
    makeInactive();
    control<QPushButton>(*m_window, "Command1")->click(); // minutes mode: 0:01
    // Sets the slider to 1, as the window is now in minutes mode.
    finishOneSecond();
    QTRY_COMPARE(m_service.notified.size(), 1);
    QCOMPARE(m_service.notified.first().body, QStringLiteral("The countdown of 0:01 has ended."));
    // Reset sets a time again, so that Start begins a new countdown instead of ending at once. The
    // window stays inactive throughout, so activation cannot be what closes the notification.
    control<QPushButton>(*m_window, "Command3")->click();
    control<QPushButton>(*m_window, "Command2")->click();
    QTRY_COMPARE(m_service.closed, QList<uint>({ 101 }));
}

// Two unattended ends while the server still owes the first reply: once the window is
// active, both notifications are closed.
void TestAttention::slowServerLeavesNothingOpen()
{
    // Longer than the two ends below take, so the second notification is sent before the first
    // one's id is known.
    m_service.replyDelay = 800;
    const auto restore = qScopeGuard([this] { m_service.replyDelay = 0; });
    makeInactive();
    finishOneSecond();
    finishOneSecond();
    QTRY_COMPARE(m_service.notified.size(), 2);
    // The first is closed when its late reply comes, the second when the window is active.
    QTRY_COMPARE(m_service.closed, QList<uint>({ 101 }));
    // Outlasts the reply delay, so the second id has arrived before the window is activated.
    QTest::qWait(1000);
    m_window->activateWindow();
    QTRY_COMPARE(m_service.closed, QList<uint>({ 101, 102 }));
}

// The notification's default action, as the server sends it when the notification is
// clicked: the window is raised and active again, and nothing is left shown.
void TestAttention::clickOnTheNotificationBringsTheWindowBack()
{
    makeInactive();
    finishOneSecond();
    QTRY_COMPARE(m_service.notified.size(), 1);
    QTest::qWait(100); // its id on the way back
    m_service.click(101, QStringLiteral("a-token"));
    QTRY_VERIFY(m_window->isActiveWindow());
    QVERIFY(!m_other.isActiveWindow());
    // Another program's notification clicked changes nothing.
    makeInactive();
    m_service.click(7, QString());
    QTest::qWait(200);
    QVERIFY(!m_window->isActiveWindow());
}

// GNOME Shell, which brings the sender's window back itself from a notification without a
// default action, learnt again when the name changes hands.
void TestAttention::gnomeShellBringsTheWindowBackItself()
{
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    // Gives up the name and takes it again, so the program sees a new owner. The server name is
    // set first, so that it is already in place when the program asks the new owner. The window
    // from init() already exists, so the change has to reach a running program.
    const auto serve = [this, &service](const QString &name) {
        m_service.serverName = name;
        QVERIFY(m_standIn->unregisterService(service));
        QVERIFY(m_standIn->registerService(service));
        QTest::qWait(200); // the name's new owner on its way to the program, and its answer
    };
    serve(QStringLiteral("gnome-shell"));
    // Changing the name back is not enough, as the program has learnt the other one: the service
    // name must change hands again.
    const auto restore = qScopeGuard([&serve] { serve(QStringLiteral("stand-in")); });
    makeInactive();
    finishOneSecond();
    QTRY_COMPARE(m_service.notified.size(), 1);
    QCOMPARE(m_service.notified.first().summary, QStringLiteral("Time is up"));
    QCOMPARE(m_service.notified.first().actions, QStringList());
    m_window->activateWindow();
    QTRY_COMPARE(m_service.closed, QList<uint>({ 101 }));
}

void TestAttention::activeWindowIsNotNotified()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    finishOneSecond();
    // Nothing is expected, so there is nothing to poll for: the wait gives a wrong notification
    // time to arrive.
    QTest::qWait(300);
    QCOMPARE(m_service.notified.size(), 0);
}

void TestAttention::startWithNoTimeLeftIsNotNotified()
{
    // Makes sure that an active window is not the reason for the silence.
    makeInactive();
    control<QPushButton>(*m_window, "Command2")->click();
    QTest::qWait(300);
    QCOMPARE(m_service.notified.size(), 0);
}

void TestAttention::noSessionBus()
{
    // An empty folder, because D-Bus clients without an address in the environment may still find
    // a bus by its socket in the runtime folder.
    QTemporaryDir runtime;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    startChild(child, QStringLiteral("no bus"), environment);
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    const QByteArray output = child.readAllStandardOutput();
    QVERIFY2(output.startsWith("active 0, end took "), output.constData());
    // The end must not wait for a bus that is not there: it has to return in less than 100 ms.
    QVERIFY2(output.split(' ').value(4).toInt() < 100, output.constData());
    QCOMPARE(child.readAllStandardError(), QByteArray());
}

int main(int argc, char *argv[])
{
    // The scenario's name is not looked at, as this program has just one. The check comes before
    // the application object, since the child makes its own and a process can have only one.
    if (!childScenario().isEmpty())
        return runWithoutBus(argc, argv);
    QApplication app(argc, argv);
    TestAttention test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_attention.moc"
