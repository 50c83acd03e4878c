// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// What a running countdown does to the desktop, on a private session bus (dbus-daemon
// --session) with small stand-ins at the protocol boundary: the desktop portal's Inhibit
// and Request, the power manager, the notification service, and a listener for the
// launcher entry's signals. The signals to the real program run it as a child on the same
// bus.
#include "test_support.h"
#include "tockaloo_config.h"
#include "x_server.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <functional>

using namespace TestSupport;

namespace {

constexpr char Portal[] = "org.freedesktop.portal.Desktop";
constexpr char PowerManager[] = "org.freedesktop.PowerManagement";

// Stands for one inhibition a caller holds. Close() adds the request's own path to a list it
// doesn't own, so the portal sees which handles were released and in what order. The list has to
// outlive the calls; here it belongs to the InhibitPortal that is also the request's parent.
class PortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    explicit PortalRequest(QStringList *closed, const QString &path)
        : m_closed(closed)
        , m_path(path)
    { }

public Q_SLOTS:
    void Close() { *m_closed << m_path; }

private:
    QStringList *m_closed;
    QString m_path;
};

// org.freedesktop.portal.Inhibit: each call gets a request object of its own, at the handle
// its token names.
class InhibitPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit InhibitPortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    { }

    QList<uint> flags;
    QStringList reasons;
    QStringList handles;
    QStringList closed;

public Q_SLOTS:
    // Records the call, then exports a request object before the reply leaves, so the caller can
    // call Close on the handle as soon as it has it. message() holds a message only while a D-Bus
    // call is being handled, so this slot can't be tried out with a direct C++ call.
    QDBusObjectPath Inhibit(const QString &, uint flag, const QVariantMap &options)
    {
        flags << flag;
        reasons << options.value(QStringLiteral("reason")).toString();
        // As the portal does: the sender's name and its token make the handle.
        QString sender = message().service().mid(1);
        // A unique name such as :1.42 lost its colon in mid(1) and loses its dot here, as neither
        // may stand in an object path. With the token t1 the handle ends in request/1_42/t1.
        sender.replace(u'.', u'_');
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        handles << path;
        auto *request = new PortalRequest(&closed, path);
        // A request stays exported after Close, until the portal itself goes. A second Close would
        // add the path again, and closed would no longer equal handles, so the tests notice a
        // double release as well as a missing one.
        request->setParent(this);
        m_bus.registerObject(path, request, QDBusConnection::ExportAllSlots);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

class PowerManagement : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PowerManagement.Inhibit")

public:
    QStringList reasons;
    QList<uint> released;

public Q_SLOTS:
    uint Inhibit(const QString &, const QString &reason)
    {
        reasons << reason;
        // Counted after the append: the first call gets 41, the second 42. Clearing reasons starts
        // the cookies at 41 again, which the expected values in the suspend test rely on.
        return uint(40 + reasons.size());
    }
    void UnInhibit(uint cookie) { released << cookie; }
};

// Every launcher entry Update, as a dock sees it.
class LauncherListener : public QObject
{
    Q_OBJECT

public:
    // Both lists grow by one for a signal, so an index names the sender's application and the
    // properties of the same Update.
    QStringList apps;
    QList<QVariantMap> updates;

public Q_SLOTS:
    void update(const QString &app, const QVariantMap &properties)
    {
        apps << app;
        updates << properties;
    }
};

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void suspendIsInhibitedWhileCounting_data();
    void suspendIsInhibitedWhileCounting();
    void launcherShowsTheCountdown();
    void windowKeepsItsSize();
    void signalsEndTheProgramAsClosingDoes_data();
    void signalsEndTheProgramAsClosingDoes();
    void signalWithdrawsTheNotification();

private:
    void offer(const char *service, bool offered);
    void finishOneSecond();

    QProcess m_bus;
    QByteArray m_address;
    // Held by pointer so that cleanupTestCase() can drop the connection while the bus daemon still
    // runs.
    std::unique_ptr<QDBusConnection> m_standIn;
    std::unique_ptr<InhibitPortal> m_portal;
    PowerManagement m_powerManagement;
    LauncherListener m_launcher;
    NotificationService m_notifications;
    std::unique_ptr<Form1> m_window;
    // Takes the activation away from the timer's window, for an end that nobody saw.
    QWidget m_other;
};

void TestDesktop::initTestCase()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("dbus-daemon"));
    // If a check fails here, QtTest skips the test functions, so they can use m_standIn and
    // m_portal without asking again.
    m_standIn = useSessionBus(m_bus, &m_address);
    QVERIFY(m_standIn);
    m_portal = std::make_unique<InhibitPortal>(*m_standIn);
    QVERIFY(m_standIn->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                      m_portal.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(m_standIn->registerObject(QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                                      &m_powerManagement, QDBusConnection::ExportAllSlots));
    // The empty service name accepts the signal from any sender on the bus. Both the window in
    // this process and the child program send it, and the child's unique name isn't known in
    // advance.
    QVERIFY(m_standIn->connect(QString(), QStringLiteral("/org/tockaloo/Tockaloo/LauncherEntry"),
                               QStringLiteral("com.canonical.Unity.LauncherEntry"),
                               QStringLiteral("Update"), &m_launcher,
                               SLOT(update(QString, QVariantMap))));
    // Unlike the portal and the power manager, this name is claimed for the whole run; cleanup()
    // leaves it alone.
    QVERIFY(m_standIn->registerService(QStringLiteral("org.freedesktop.Notifications")));
    QVERIFY(m_standIn->registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                      &m_notifications, QDBusConnection::ExportAllSlots));
    m_other.setWindowTitle(QStringLiteral("another window"));
    m_other.show();
}

void TestDesktop::cleanupTestCase()
{
    m_standIn.reset();
    stopProcess(m_bus);
}

void TestDesktop::init()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Cleared after the window is exposed, so that updates received while it came up don't count
    // towards the test.
    m_launcher.apps.clear();
    m_launcher.updates.clear();
}

void TestDesktop::cleanup()
{
    // The window goes first, while the services it may have called are still on the bus. Then both
    // names are given up, so the next test starts with neither; giving up a name that isn't held
    // does no harm.
    m_window.reset();
    offer(Portal, false);
    offer(PowerManager, false);
}

// Claims or gives up a bus name without touching the registered objects. To a caller the service
// appears or disappears, while the recorded lists stay as they are.
void TestDesktop::offer(const char *service, bool offered)
{
    const QString name = QLatin1String(service);
    if (offered)
        QVERIFY(m_standIn->registerService(name));
    else
        m_standIn->unregisterService(name);
}

// Runs a countdown to its natural end without waiting for the real timer. In seconds mode, in
// which a new window starts, 60 slider units are one second, so a single tick() finishes it.
void TestDesktop::finishOneSecond()
{
    control<QSlider>(*m_window, "Slider1")->setValue(60);
    control<QPushButton>(*m_window, "Command2")->click();
    m_window->countdown().tick();
    QCOMPARE(m_window->timerState().Stopped, qint16(1));
}

void TestDesktop::suspendIsInhibitedWhileCounting_data()
{
    QTest::addColumn<bool>("portal");
    QTest::addColumn<bool>("powerManager");
    // Both services are offered here, so this row also shows that the portal is preferred: the
    // power manager must get no call at all.
    QTest::newRow("the portal") << true << true;
    QTest::newRow("the power manager") << false << true;
    QTest::newRow("neither") << false << false;
}

// Held from Start to Stop and from Start to the end, through the portal (suspend only),
// else the power manager, else nothing and no wait.
void TestDesktop::suspendIsInhibitedWhileCounting()
{
    QFETCH(bool, portal);
    QFETCH(bool, powerManager);
    offer(Portal, portal);
    offer(PowerManager, powerManager);
    m_portal->flags.clear();
    m_portal->closed.clear();
    m_portal->handles.clear();
    m_powerManagement.reasons.clear();
    m_powerManagement.released.clear();

    QPushButton *startStop = control<QPushButton>(*m_window, "Command2");
    QElapsedTimer clock;
    clock.start();
    control<QPushButton>(*m_window, "Command3")->click(); // 10 seconds
    startStop->click();
    QVERIFY2(clock.elapsed() < 200, "Start waited for the bus");
    // The natural end of a one-second countdown, once the hold has been answered.
    auto endOnceHeld = [this](const std::function<bool()> &held) {
        control<QSlider>(*m_window, "Slider1")->setValue(60);
        control<QPushButton>(*m_window, "Command2")->click();
        // Start only sends the request. Without this wait the tick could end the countdown before
        // the hold is recorded, and the release after an answered hold would go untested.
        QTRY_VERIFY(held());
        m_window->countdown().tick();
        QCOMPARE(m_window->timerState().Stopped, qint16(1));
    };
    if (portal) {
        // The whole list is compared, so a second call or a further flag bit fails. Once it
        // matches, the same Inhibit call has also filled reasons and handles, and first() below
        // has an element to return.
        QTRY_COMPARE(m_portal->flags, QList<uint>({ 4 }));
        QVERIFY(!m_portal->reasons.first().isEmpty());
        startStop->click();
        // Compares paths and not counts: the handle closed must be the one that was given out.
        // After the second countdown both lists hold two paths in the same order.
        QTRY_COMPARE(m_portal->closed, m_portal->handles);
        endOnceHeld([this] { return m_portal->handles.size() == 2; });
        QTRY_COMPARE(m_portal->closed, m_portal->handles);
        QCOMPARE(m_powerManagement.reasons.size(), 0);
    } else if (powerManager) {
        QTRY_COMPARE(m_powerManagement.reasons.size(), 1);
        QVERIFY(!m_powerManagement.reasons.first().isEmpty());
        startStop->click();
        QTRY_COMPARE(m_powerManagement.released, QList<uint>({ 41 }));
        endOnceHeld([this] { return m_powerManagement.reasons.size() == 2; });
        QTRY_COMPARE(m_powerManagement.released, QList<uint>({ 41, 42 }));
    } else {
        startStop->click();
        // Gives a late bus call time to arrive before the count below.
        QTest::qWait(200);
    }
    // One Inhibit call for each of the two Starts in the portal row, and none in the others.
    QVERIFY(m_portal->flags.size() == (portal ? 2 : 0));
}

namespace {
// The exact properties expected while counting. Maps are compared whole, so an additional key in
// the signal fails the test too.
QVariantMap progress(double fraction)
{
    return { { QStringLiteral("progress"), fraction },
             { QStringLiteral("progress-visible"), true } };
}
const QVariantMap progressHidden { { QStringLiteral("progress-visible"), false } };
} // namespace

// Progress from Start, each tick, hidden at Stop and the end; urgent at an end nobody saw,
// until the window is active again.
void TestDesktop::launcherShowsTheCountdown()
{
    // Four seconds make the first tick a quarter of the way: 1 of 4 gives the 0.25 expected below,
    // which a double holds exactly.
    control<QSlider>(*m_window, "Slider1")->setValue(4 * 60);
    QPushButton *startStop = control<QPushButton>(*m_window, "Command2");
    startStop->click();
    // The real timer's first tick.
    QTRY_COMPARE(m_launcher.updates.size(), 2);
    // Stop has to come before the second tick, or a progress(0.5) would stand between the expected
    // entries. The wait above returns soon after the first one, which leaves most of a second.
    startStop->click();
    QTRY_COMPARE(m_launcher.updates,
                 QList<QVariantMap>({ progress(0), progress(0.25), progressHidden }));
    QCOMPARE(m_launcher.apps.first(), QStringLiteral("application://" TOCKALOO_APP_ID ".desktop"));

    m_launcher.updates.clear();
    m_other.activateWindow();
    // The window must have lost its activation before the countdown ends, or the end counts as
    // seen and no urgent update follows. The button's click() in finishOneSecond() doesn't bring
    // it back.
    QTRY_VERIFY(!m_window->isActiveWindow());
    finishOneSecond();
    const QVariantMap urgent { { QStringLiteral("urgent"), true } };
    // The last tick sends no progress(1): the bar is hidden straight from 0, and the urgent mark
    // comes after that.
    QTRY_COMPARE(m_launcher.updates, QList<QVariantMap>({ progress(0), progressHidden, urgent }));
    m_window->activateWindow();
    QTRY_COMPARE(m_launcher.updates.last(), QVariantMap({ { QStringLiteral("urgent"), false } }));
}

// No maximize on offer, and one asked for anyway is undone.
void TestDesktop::windowKeepsItsSize()
{
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
    for (const Qt::WindowState state : { Qt::WindowMaximized, Qt::WindowFullScreen }) {
        m_window->setWindowState(state);
        // The change of state may be undone only after events have been handled, so this waits.
        // The size is compared afterwards, when the normal state is back.
        QTRY_COMPARE(m_window->windowState(), Qt::WindowNoState);
        QCOMPARE(m_window->size(), QSize(424, 359));
    }
}

void TestDesktop::signalsEndTheProgramAsClosingDoes_data()
{
    QTest::addColumn<int>("signal");
    // Each of these signals kills a process that doesn't handle it, so a normal exit in the test
    // shows that the program caught it.
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

namespace {

// The real program on a private X server (no window manager: the focus goes where it is
// set), on the test's bus, driven as a user drives it: by the pointer and the keyboard.
class ProgramOnX
{
public:
    // Brings up the display, then the program, then waits for its window; false means that one of
    // these failed. The other methods need the window id found here, so they are of use only after
    // this returned true.
    bool start(const QByteArray &busAddress)
    {
        if (!m_display.start())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Forces the X11 platform and hides any Wayland display, so that the program appears on
        // the private server even when the tests run inside a desktop session.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display.display());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromLatin1(busAddress));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TOCKALOO_BINARY), {});
        if (!program.waitForStarted())
            return false;
        // --sync makes xdotool wait until a matching window is there, bounded by the time limit in
        // xdotool(). It may print several ids, one to a line, and the first is taken. Splitting
        // empty output still gives one empty element, so first() is valid and the failure shows as
        // an empty id.
        m_window = xdotool({ QStringLiteral("search"), QStringLiteral("--sync"),
                             QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                             QString::number(program.processId()), QStringLiteral("--name"),
                             QStringLiteral("^Tockaloo$") })
                       .split('\n')
                       .first();
        return !m_window.isEmpty();
    }
    // Stops both clients in the body, before the members are destroyed. Left to the members,
    // m_display would go before program, which is declared ahead of it, and the program would lose
    // its X server while running.
    ~ProgramOnX()
    {
        stopProcess(m_other);
        stopProcess(program);
    }

    // The point counts from the window's top left corner, so Reset at (204, 296) is hit wherever
    // the window stands. Move and click go in one xdotool run and follow each other directly.
    void click(QPoint at)
    {
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"),
                  QString::fromLatin1(m_window), QString::number(at.x()), QString::number(at.y()),
                  QStringLiteral("click"), QStringLiteral("1") });
    }
    // No window is named, so the keys go to whatever has the focus; click into the program first.
    void keys(const QStringList &names)
    {
        xdotool(QStringList { QStringLiteral("key"), QStringLiteral("--clearmodifiers") } + names);
    }
    // Another program's window, mapped now and given the focus by goAway().
    bool openOther()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display.display());
        m_other.setProcessEnvironment(environment);
        // -name sets the instance part of the window class, which is what --classname searches for
        // below.
        m_other.start(QStringLiteral("xmessage"), { QStringLiteral("-name"), QStringLiteral("away"),
                                                    QStringLiteral("another window") });
        m_otherWindow = xdotool({ QStringLiteral("search"), QStringLiteral("--sync"),
                                  QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                                  QStringLiteral("away") })
                            .split('\n')
                            .first();
        return !m_otherWindow.isEmpty();
    }
    void goAway()
    {
        // windowfocus sets the X focus directly. Activating a window would need a window manager,
        // and none runs here.
        xdotool({ QStringLiteral("windowfocus"), QString::fromLatin1(m_otherWindow) });
    }

    // Public because the tests send it signals and read its exit status and error output.
    QProcess program;

private:
    // Runs one command to its end and returns what it printed, trimmed. After 15 seconds it gives
    // up and the local QProcess kills the tool when it is destroyed, so a search that finds
    // nothing comes back empty instead of hanging the test.
    QByteArray xdotool(const QStringList &arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display.display());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(15000);
        return tool.readAllStandardOutput().trimmed();
    }

    PrivateXServer m_display;
    QProcess m_other;
    QByteArray m_window;
    QByteArray m_otherWindow;
};

// Places in the window.
constexpr QPoint Dial(120, 130);
constexpr QPoint Reset(204, 296);
constexpr QPoint StartStop(64, 296);

} // namespace

// The signal ends the program with status 0 within a second, with the inhibitor released
// and the launcher's progress hidden.
void TestDesktop::signalsEndTheProgramAsClosingDoes()
{
    QFETCH(int, signal);
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("Xvfb"), QStringLiteral("xdotool"));
    offer(Portal, true);
    m_portal->handles.clear();
    m_portal->closed.clear();
    ProgramOnX x;
    QVERIFY2(x.start(m_address), "no window mapped");
    QProcess &program = x.program;
    // Long enough that the signal arrives well before the natural end, which would release the
    // inhibitor by itself.
    x.click(Reset); // 10 seconds
    x.click(StartStop);
    QTRY_COMPARE(m_portal->handles.size(), 1);
    QTRY_VERIFY(!m_launcher.updates.isEmpty());
    // Shows that progress was visible before the signal. If the key were missing, value() would
    // give an invalid QVariant and the comparison would fail.
    QCOMPARE(m_launcher.updates.last().value(QStringLiteral("progress-visible")), QVariant(true));

    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(5000));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // QProcess reports a child killed by a signal as CrashExit, so this tells a handled signal
    // from the default action.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QTRY_COMPARE(m_portal->closed, m_portal->handles);
    QTRY_COMPARE(m_launcher.updates.last(), progressHidden);
    QCOMPARE(programErrors(program.readAllStandardError()), QString());
}

// An end nobody saw leaves its notification open; SIGTERM withdraws it, as closing does.
void TestDesktop::signalWithdrawsTheNotification()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("Xvfb"), QStringLiteral("xdotool"),
                           QStringLiteral("xmessage"));
    m_notifications.notified.clear();
    m_notifications.closed.clear();
    ProgramOnX x;
    QVERIFY2(x.start(m_address), "no window mapped");
    // Mapped before the countdown starts, since launching xmessage could take longer than the one
    // second set below. Going away is then a single quick focus change.
    QVERIFY2(x.openOther(), "the other window did not map");
    x.click(Dial);
    // The click on the dial puts the focus there; Tab moves it on to the slider, and one Right
    // adds 60 units.
    x.keys({ QStringLiteral("Tab"), QStringLiteral("Right") }); // one second
    x.click(StartStop);
    x.goAway();
    QTRY_COMPARE_WITH_TIMEOUT(m_notifications.notified.size(), 1, 10000);
    // The program can withdraw the notification only by the id in this reply, so the signal must
    // not overtake it.
    QTest::qWait(200); // the reply on its way back
    QVERIFY(m_notifications.closed.isEmpty());

    ::kill(pid_t(x.program.processId()), SIGTERM);
    QVERIFY(x.program.waitForFinished(5000));
    QCOMPARE(x.program.exitCode(), 0);
    QTRY_COMPARE(m_notifications.closed, QList<uint>({ 101 }));
}

QTEST_MAIN(TestDesktop)

#include "tst_desktop.moc"
