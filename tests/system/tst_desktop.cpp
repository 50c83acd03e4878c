// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// What a running countdown does to the desktop, on a private session bus that starts no
// service of the machine's, with small stand-ins at the protocol boundary: GNOME's session
// manager, the power manager and the desktop portal's Inhibit and Request, each refusing as
// the real one does; the notification service, and a listener for the launcher entry's
// signals. The signals to the real program run it as a child on the same bus.
#include "base/config.h"
#include "desktop/sleep_inhibitor.h"
#include "support/test_support.h"
#include "support/x_server.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <functional>

using namespace TestSupport;

namespace {

constexpr char SessionManager[] = "org.gnome.SessionManager";
constexpr char PowerManager[] = "org.freedesktop.PowerManagement";
constexpr char Portal[] = "org.freedesktop.portal.Desktop";

// What every inhibiting stand-in tells: the inhibitors it holds now, and how it was asked.
class Inhibitors : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    QSet<uint> held;
    QStringList appIds;
    QStringList reasons;
    QList<quint64> windows;
    // Every cookie granted, and every one released by its program (not by its leaving the
    // bus).
    QList<uint> granted;
    QList<uint> released;
    int asked = 0;
    // Answers this long after the call, as a busy service does.
    int replyDelay = 0;

    void clear()
    {
        held.clear();
        appIds.clear();
        reasons.clear();
        windows.clear();
        granted.clear();
        released.clear();
        asked = 0;
        replyDelay = 0;
    }

protected:
    uint grant(uint cookie)
    {
        ++asked;
        held << cookie;
        granted << cookie;
        // As gnome-session and powerdevil do: a program's inhibitors end when it leaves the bus.
        const QString owner = message().service();
        m_owners.insert(cookie, owner);
        if (!m_watcher) {
            m_watcher = new QDBusServiceWatcher(QString(), connection(),
                                                QDBusServiceWatcher::WatchForUnregistration, this);
            connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                    [this](const QString &gone) {
                        for (auto it = m_owners.begin(); it != m_owners.end();)
                            if (it.value() == gone) {
                                held.remove(it.key());
                                it = m_owners.erase(it);
                            } else {
                                ++it;
                            }
                    });
        }
        m_watcher->addWatchedService(owner);
        if (replyDelay > 0) {
            setDelayedReply(true);
            QTimer::singleShot(
                replyDelay, this,
                [bus = connection(), reply = message().createReply(cookie)] { bus.send(reply); });
        }
        return cookie;
    }
    uint m_next = 40;

private:
    QHash<uint, QString> m_owners;
    QDBusServiceWatcher *m_watcher = nullptr;
};

// gnome-session's org.gnome.SessionManager: as gnome-session 43 does, it refuses an empty app
// id ("Application ID not specified"), which is what the portal passes on for a program
// outside a sandbox.
class GnomeSessionManager : public Inhibitors
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")

public:
    QList<uint> flags;

public Q_SLOTS:
    uint Inhibit(const QString &appId, uint toplevelXid, const QString &reason, uint flag)
    {
        if (appId.isEmpty()) {
            sendErrorReply(QStringLiteral("org.gnome.SessionManager.GeneralError"),
                           QStringLiteral("Application ID not specified"));
            return 0;
        }
        appIds << appId;
        windows << toplevelXid;
        reasons << reason;
        flags << flag;
        m_flagsOf.insert(++m_next, flag);
        return grant(m_next);
    }
    void Uninhibit(uint cookie)
    {
        released << cookie;
        held.remove(cookie);
        m_flagsOf.remove(cookie);
    }
    bool IsInhibited(uint flag)
    {
        for (uint cookie : std::as_const(held))
            if (m_flagsOf.value(cookie) & flag)
                return true;
        return false;
    }

private:
    QHash<uint, uint> m_flagsOf;
};

// org.freedesktop.PowerManagement.Inhibit, as powerdevil and xfce4-power-manager serve it.
class PowerManagement : public Inhibitors
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PowerManagement.Inhibit")

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason)
    {
        appIds << application;
        reasons << reason;
        return grant(++m_next);
    }
    void UnInhibit(uint cookie)
    {
        released << cookie;
        held.remove(cookie);
    }
    bool HasInhibit() { return !held.isEmpty(); }
};

class PortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    explicit PortalRequest(std::function<void()> close)
        : m_close(std::move(close))
    { }

public Q_SLOTS:
    void Close() { m_close(); }

private:
    std::function<void()> m_close;
};

// org.freedesktop.portal.Inhibit: each call gets a request object at the handle its token
// names, and the outcome comes later as that request's Response signal, as the portal does.
class InhibitPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    enum Answer {
        Holds = 0, // Response 0, held
        HoldsNothing, // Response 0, and nothing held: GNOME's backend, for an empty app id
        Refuses, // Response 2: xdg-desktop-portal-gtk without gnome-session
        NeverResponds,
    };

    explicit InhibitPortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    { }

    Answer answer = Holds;
    QList<uint> flags;
    QStringList reasons;
    QSet<QString> open; // requests not closed yet
    QSet<QString> held;

    void clear()
    {
        answer = Holds;
        flags.clear();
        reasons.clear();
        for (const QString &path : std::as_const(open))
            m_bus.unregisterObject(path);
        open.clear();
        held.clear();
    }

public Q_SLOTS:
    QDBusObjectPath Inhibit(const QString &, uint flag, const QVariantMap &options)
    {
        flags << flag;
        reasons << options.value(QStringLiteral("reason")).toString();
        // As the portal does: the sender's name and its token make the handle.
        const QString caller = message().service();
        QString sender = caller.mid(1);
        sender.replace(u'.', u'_');
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        open << path;
        auto *request = new PortalRequest([this, path] {
            open.remove(path);
            held.remove(path);
        });
        request->setParent(this);
        m_bus.registerObject(path, request, QDBusConnection::ExportAllSlots);
        if (answer != NeverResponds) {
            if (answer == Holds)
                held << path;
            const uint response = answer == Refuses ? 2 : 0;
            // After the reply, which goes out when this returns.
            QTimer::singleShot(0, this, [this, caller, path, response] {
                QDBusMessage signal = QDBusMessage::createTargetedSignal(
                    caller, path, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"));
                signal << response << QVariantMap();
                m_bus.send(signal);
                // A request ends with its Response, unless it holds something.
                if (response != 0 || !held.contains(path))
                    open.remove(path);
            });
        }
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

// Every launcher entry Update, as a dock sees it.
class LauncherListener : public QObject
{
    Q_OBJECT

public:
    QStringList apps;
    QList<QVariantMap> updates;

public Q_SLOTS:
    void update(const QString &app, const QVariantMap &properties)
    {
        apps << app;
        updates << properties;
    }
};

class ProgramOnX;

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void suspendIsHeldWhereItTakesEffect_data();
    void suspendIsHeldWhereItTakesEffect();
    void noInhibitorOutlivesAStormOfClicks();
#ifdef TOCKALOO_GNOME_SESSION_BUILTIN
    void suspendIsHeldByARealGnomeSession();
#endif
    void launcherShowsTheCountdown();
    void launcherProgressByWholePercents();
    void windowKeepsItsSize();
    void signalsEndTheProgramAsClosingDoes_data();
    void signalsEndTheProgramAsClosingDoes();
    void signalWithdrawsTheNotification_data();
    void signalWithdrawsTheNotification();
    void secondSignalEndsTheExitAtOnce();

private:
    void offer(const char *service, bool offered);
    void finishOneSecond();
    // The real program on X, counting one second down to an end while another window has
    // the focus, up to its notification.
    void endNobodySaw(ProgramOnX &x);
    // No inhibitor held by any service, and no portal request open.
    bool nothingHeld() const
    {
        return m_sessionManager.held.isEmpty() && m_powerManagement.held.isEmpty()
               && m_portal->open.isEmpty();
    }

    QProcess m_bus;
    QByteArray m_address;
    std::unique_ptr<QDBusConnection> m_standIn;
    GnomeSessionManager m_sessionManager;
    PowerManagement m_powerManagement;
    std::unique_ptr<InhibitPortal> m_portal;
    LauncherListener m_launcher;
    NotificationService m_notifications;
    std::unique_ptr<Form1> m_window;
    QWidget m_other;
};

void TestDesktop::initTestCase()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("dbus-daemon"));
    m_standIn = useSessionBus(m_bus, &m_address);
    QVERIFY(m_standIn);
    m_portal = std::make_unique<InhibitPortal>(*m_standIn);
    QVERIFY(m_standIn->registerObject(QStringLiteral("/org/gnome/SessionManager"),
                                      &m_sessionManager, QDBusConnection::ExportAllSlots));
    QVERIFY(m_standIn->registerObject(QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                                      &m_powerManagement, QDBusConnection::ExportAllSlots));
    QVERIFY(m_standIn->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                      m_portal.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(m_standIn->connect(QString(), QStringLiteral("/org/tockaloo/Tockaloo/LauncherEntry"),
                               QStringLiteral("com.canonical.Unity.LauncherEntry"),
                               QStringLiteral("Update"), &m_launcher,
                               SLOT(update(QString, QVariantMap))));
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
    m_sessionManager.clear();
    m_powerManagement.clear();
    m_portal->clear();
    m_window = std::make_unique<Form1>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_launcher.apps.clear();
    m_launcher.updates.clear();
}

void TestDesktop::cleanup()
{
    m_window.reset();
    for (const char *service : { SessionManager, PowerManager, Portal })
        offer(service, false);
    qunsetenv("SNAP");
}

void TestDesktop::offer(const char *service, bool offered)
{
    const QString name = QLatin1String(service);
    if (offered)
        QVERIFY(m_standIn->registerService(name));
    else
        m_standIn->unregisterService(name);
}

void TestDesktop::finishOneSecond()
{
    control<QSlider>(*m_window, "Slider1")->setValue(60);
    control<QPushButton>(*m_window, "Command2")->click();
    m_window->countdown().tick();
    QCOMPARE(m_window->timerState().Stopped, qint16(1));
}

namespace {
enum class Holder { GnomeSession, PowerManagement, DesktopPortal, Nobody };
constexpr int NoPortal = -1;
} // namespace

void TestDesktop::suspendIsHeldWhereItTakesEffect_data()
{
    QTest::addColumn<bool>("sandboxed");
    QTest::addColumn<bool>("sessionManager");
    QTest::addColumn<bool>("powerManager");
    QTest::addColumn<int>("portal"); // an InhibitPortal::Answer, or NoPortal
    QTest::addColumn<Holder>("holder");
    using P = InhibitPortal;
    // The portal's GNOME backend says 0 and holds nothing for a program outside a sandbox.
    QTest::newRow("GNOME") << false << true << false << int(P::HoldsNothing)
                           << Holder::GnomeSession;
    QTest::newRow("Plasma, Xfce, MATE")
        << false << false << true << int(P::Holds) << Holder::PowerManagement;
    QTest::newRow("a portal alone")
        << false << false << false << int(P::Holds) << Holder::DesktopPortal;
    QTest::newRow("a portal that refuses")
        << false << false << false << int(P::Refuses) << Holder::Nobody;
    QTest::newRow("a portal that never responds")
        << false << false << false << int(P::NeverResponds) << Holder::Nobody;
    QTest::newRow("nothing") << false << false << false << NoPortal << Holder::Nobody;
    QTest::newRow("sandboxed: the portal")
        << true << true << true << int(P::Holds) << Holder::DesktopPortal;
    QTest::newRow("sandboxed: the portal refuses, the power manager")
        << true << false << true << int(P::Refuses) << Holder::PowerManagement;
    QTest::newRow("sandboxed: the portal never responds, the power manager")
        << true << false << true << int(P::NeverResponds) << Holder::PowerManagement;
}

// Held from Start to Stop and from Start to the end by the first way that takes effect, as
// the service itself tells; nothing held or left open otherwise, and no wait at Start.
void TestDesktop::suspendIsHeldWhereItTakesEffect()
{
    QFETCH(bool, sandboxed);
    QFETCH(bool, sessionManager);
    QFETCH(bool, powerManager);
    QFETCH(int, portal);
    QFETCH(Holder, holder);
    if (sandboxed)
        qputenv("SNAP", "/snap/tockaloo/1");
    offer(SessionManager, sessionManager);
    offer(PowerManager, powerManager);
    offer(Portal, portal != NoPortal);
    if (portal != NoPortal)
        m_portal->answer = InhibitPortal::Answer(portal);

    const auto held = [&] {
        switch (holder) {
        case Holder::GnomeSession:
            return m_sessionManager.IsInhibited(4);
        case Holder::PowerManagement:
            return m_powerManagement.HasInhibit();
        case Holder::DesktopPortal:
            return !m_portal->held.isEmpty();
        case Holder::Nobody:
            break;
        }
        return false;
    };
    // A portal that never responds is given up on after its patience.
    const int patience = SleepInhibitor::Patience + 2000;
    QPushButton *startStop = control<QPushButton>(*m_window, "Command2");
    QElapsedTimer clock;
    clock.start();
    control<QPushButton>(*m_window, "Command3")->click(); // 10 seconds
    startStop->click();
    QVERIFY2(clock.elapsed() < 200, "Start waited for the bus");
    if (holder == Holder::Nobody) {
        QTest::qWait(portal == InhibitPortal::NeverResponds ? patience : 300);
        QVERIFY(nothingHeld());
        QCOMPARE(m_sessionManager.asked + m_powerManagement.asked, 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(held(), patience);
        QCOMPARE(m_sessionManager.held.size() + m_powerManagement.held.size()
                     + m_portal->held.size(),
                 1);
    }
    if (holder == Holder::GnomeSession) {
        QCOMPARE(m_sessionManager.appIds, QStringList { QStringLiteral(TOCKALOO_APP_ID) });
        QCOMPARE(m_sessionManager.flags, QList<uint> { 4 });
        QVERIFY(!m_sessionManager.reasons.first().isEmpty());
        QCOMPARE(m_portal->flags.size(), 0);
    } else if (holder == Holder::PowerManagement) {
        QCOMPARE(m_powerManagement.appIds, QStringList { QStringLiteral("Tockaloo") });
        QVERIFY(!m_powerManagement.reasons.first().isEmpty());
        QCOMPARE(m_portal->flags.size(), sandboxed ? 1 : 0);
    } else if (holder == Holder::DesktopPortal) {
        QCOMPARE(m_portal->flags, QList<uint> { 4 });
        QVERIFY(!m_portal->reasons.first().isEmpty());
    }

    startStop->click();
    QTRY_VERIFY(nothingHeld());
    if (holder == Holder::Nobody)
        return;
    // Again, to the natural end of a one-second countdown, its tick held back until the
    // hold has been granted.
    control<QSlider>(*m_window, "Slider1")->setValue(60);
    startStop->click();
    m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    QTRY_VERIFY_WITH_TIMEOUT(held(), patience);
    m_window->countdown().tick();
    QCOMPARE(m_window->timerState().Stopped, qint16(1));
    QTRY_VERIFY(nothingHeld());
}

// Start and Stop as fast as a user can click, with every service slow to answer: whatever
// was granted after its Stop is released, and nothing is left held.
void TestDesktop::noInhibitorOutlivesAStormOfClicks()
{
    offer(SessionManager, true);
    m_sessionManager.replyDelay = 150;
    QPushButton *startStop = control<QPushButton>(*m_window, "Command2");
    control<QPushButton>(*m_window, "Command3")->click(); // 10 seconds
    for (int click = 0; click < 21; ++click) {
        startStop->click();
        QTest::qWait(click * 7 % 40);
    }
    QCOMPARE(m_window->timerState().Stopped, qint16(0));
    QTRY_VERIFY(m_sessionManager.IsInhibited(4));
    QTest::qWait(300);
    QCOMPARE(m_sessionManager.held.size(), 1);
    startStop->click();
    QTRY_VERIFY(m_sessionManager.held.isEmpty());
    QVERIFY(m_sessionManager.asked > 1);
}

namespace {
QVariantMap progress(double fraction)
{
    return { { QStringLiteral("progress"), fraction },
             { QStringLiteral("progress-visible"), true } };
}
const QVariantMap progressHidden { { QStringLiteral("progress-visible"), false } };
} // namespace

#ifdef TOCKALOO_GNOME_SESSION_BUILTIN
namespace {
// gnome-session itself, started --builtin on the test's bus with a session of no components,
// and a second private bus as the system bus, which it needs to start.
class RealGnomeSession
{
public:
    bool start(const QByteArray &sessionBus)
    {
        const QByteArray systemBus = TestSupport::startSessionBus(m_systemBus);
        if (systemBus.isEmpty())
            return false;
        const QString config = m_folder.filePath(QStringLiteral("config"));
        QDir().mkpath(config + QStringLiteral("/gnome-session/sessions"));
        QDir().mkpath(m_folder.filePath(QStringLiteral("autostart")));
        QDir().mkpath(m_folder.filePath(QStringLiteral("home")));
        QFile session(config + QStringLiteral("/gnome-session/sessions/tockaloo-test.session"));
        if (!session.open(QIODevice::WriteOnly)
            || session.write("[GNOME Session]\nName=Tockaloo test\nRequiredComponents=\n") < 0)
            return false;
        session.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromLatin1(sessionBus));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                           QString::fromLatin1(systemBus));
        environment.insert(QStringLiteral("HOME"), m_folder.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), config);
        m_session.setProcessEnvironment(environment);
        m_session.setStandardOutputFile(QProcess::nullDevice());
        m_session.setStandardErrorFile(m_folder.filePath(QStringLiteral("gnome-session.log")));
        m_session.start(
            QStringLiteral("gnome-session"),
            { QStringLiteral("--builtin"), QStringLiteral("--session=tockaloo-test"),
              QStringLiteral("--autostart=") + m_folder.filePath(QStringLiteral("autostart")),
              QStringLiteral("--disable-acceleration-check") });
        return m_session.waitForStarted();
    }
    ~RealGnomeSession()
    {
        TestSupport::stopProcess(m_session);
        TestSupport::stopProcess(m_systemBus);
    }
    QString log() const
    {
        QFile file(m_folder.filePath(QStringLiteral("gnome-session.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_folder;
    QProcess m_systemBus;
    QProcess m_session;
};
} // namespace

// The real gnome-session, asked as gnome-session-inhibit asks it: suspend is held while
// counting, under the program's app id, and not after.
void TestDesktop::suspendIsHeldByARealGnomeSession()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("gnome-session"));
    RealGnomeSession gnome;
    QVERIFY(gnome.start(m_address));
    const auto isInhibited = [this] {
        const QDBusMessage reply = m_standIn->call(
            QDBusMessage::createMethodCall(
                QLatin1String(SessionManager), QStringLiteral("/org/gnome/SessionManager"),
                QLatin1String(SessionManager), QStringLiteral("IsInhibited"))
            << uint(4));
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_standIn->interface()->isServiceRegistered(QLatin1String(SessionManager)),
        qPrintable(gnome.log()), 10000);
    QVERIFY(!isInhibited());
    control<QPushButton>(*m_window, "Command3")->click(); // 10 seconds
    control<QPushButton>(*m_window, "Command2")->click();
    QTRY_VERIFY2(isInhibited(), qPrintable(gnome.log()));
    control<QPushButton>(*m_window, "Command2")->click();
    QTRY_VERIFY(!isInhibited());
}

#endif

// Progress from Start, each tick, hidden at Stop and the end; urgent at an end nobody saw,
// until the window is active again.
void TestDesktop::launcherShowsTheCountdown()
{
    control<QSlider>(*m_window, "Slider1")->setValue(4 * 60);
    QPushButton *startStop = control<QPushButton>(*m_window, "Command2");
    startStop->click();
    // The real timer's first tick.
    QTRY_COMPARE(m_launcher.updates.size(), 2);
    startStop->click();
    QTRY_COMPARE(m_launcher.updates,
                 QList<QVariantMap>({ progress(0), progress(0.25), progressHidden }));
    QCOMPARE(m_launcher.apps.first(), QStringLiteral("application://" TOCKALOO_APP_ID ".desktop"));

    m_launcher.updates.clear();
    m_other.activateWindow();
    QTRY_VERIFY(!m_window->isActiveWindow());
    finishOneSecond();
    const QVariantMap urgent { { QStringLiteral("urgent"), true } };
    QTRY_COMPARE(m_launcher.updates, QList<QVariantMap>({ progress(0), progressHidden, urgent }));
    m_window->activateWindow();
    QTRY_COMPARE(m_launcher.updates.last(), QVariantMap({ { QStringLiteral("urgent"), false } }));
}

// No maximize on offer, and one asked for anyway is undone.
// A long countdown sends its progress at each whole percent, not at every tick: 3:20 reaches
// 1 % at the second tick and sends nothing at the first. Takes two seconds.
void TestDesktop::launcherProgressByWholePercents()
{
    control<QPushButton>(*m_window, "Command1")->click(); // minutes mode
    control<QSlider>(*m_window, "Slider1")->setValue(200);
    control<QPushButton>(*m_window, "Command2")->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_launcher.updates.size(), 2, 5000);
    QVERIFY(m_window->timerState().RunSeconds <= 18);
    QCOMPARE(m_launcher.updates, QList<QVariantMap>({ progress(0), progress(1 - 198.0 / 200) }));
    control<QPushButton>(*m_window, "Command2")->click();
}

void TestDesktop::windowKeepsItsSize()
{
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
    for (const Qt::WindowState state : { Qt::WindowMaximized, Qt::WindowFullScreen }) {
        m_window->setWindowState(state);
        QTRY_COMPARE(m_window->windowState(), Qt::WindowNoState);
        QCOMPARE(m_window->size(), QSize(424, 359));
    }
}

void TestDesktop::signalsEndTheProgramAsClosingDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("replyDelay"); // of gnome-session's grant
    QTest::addColumn<int>("busStall"); // ms the bus is stopped for as the program starts
    QTest::newRow("SIGTERM") << SIGTERM << 0 << 0;
    QTest::newRow("SIGINT") << SIGINT << 0 << 0;
    QTest::newRow("SIGHUP") << SIGHUP << 0 << 0;
    // The grant comes after the window has gone, within the program's second at exit: it is
    // released.
    QTest::newRow("SIGTERM, the grant still owed") << SIGTERM << 600 << 0;
    // A bus that answers after the window came: Start, pressed before, holds once it
    // answers, and the launcher follows.
    QTest::newRow("SIGTERM, the bus 2.5 s late") << SIGTERM << 0 << 2500;
}

namespace {

// The real program on a private X server (no window manager: the focus goes where it is
// set), on the test's bus, driven as a user drives it: by the pointer and the keyboard.
class ProgramOnX
{
public:
    bool start(const QByteArray &busAddress)
    {
        if (!m_display.start())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display.display());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromLatin1(busAddress));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TOCKALOO_BINARY), {});
        if (!program.waitForStarted())
            return false;
        m_window = xdotool({ QStringLiteral("search"), QStringLiteral("--sync"),
                             QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                             QString::number(program.processId()), QStringLiteral("--name"),
                             QStringLiteral("^Tockaloo$") })
                       .split('\n')
                       .first();
        return !m_window.isEmpty();
    }
    ~ProgramOnX()
    {
        stopProcess(m_other);
        stopProcess(program);
    }

    void click(QPoint at)
    {
        xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"),
                  QString::fromLatin1(m_window), QString::number(at.x()), QString::number(at.y()),
                  QStringLiteral("click"), QStringLiteral("1") });
    }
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
        xdotool({ QStringLiteral("windowfocus"), QString::fromLatin1(m_otherWindow) });
    }

    QProcess program;

private:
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
// and the launcher's progress hidden. The inhibitor names the program's X window.
void TestDesktop::signalsEndTheProgramAsClosingDoes()
{
    QFETCH(int, signal);
    QFETCH(int, replyDelay);
    QFETCH(int, busStall);
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("Xvfb"), QStringLiteral("xdotool"));
    offer(SessionManager, true);
    m_sessionManager.replyDelay = replyDelay;
    ProgramOnX x;
    QProcess &program = x.program;
    if (busStall > 0) {
        const auto bus = pid_t(m_bus.processId());
        ::kill(bus, SIGSTOP);
        const auto resume = qScopeGuard([bus] { ::kill(bus, SIGCONT); });
        QElapsedTimer stalled;
        stalled.start();
        QVERIFY2(x.start(m_address), "no window mapped");
        x.click(Reset);
        x.click(StartStop);
        QVERIFY2(stalled.elapsed() < busStall, "the window waited for the bus");
        QTest::qWait(int(busStall - stalled.elapsed()));
    } else {
        QVERIFY2(x.start(m_address), "no window mapped");
        x.click(Reset); // 10 seconds
        x.click(StartStop);
    }
    if (replyDelay > 0) {
        QTRY_COMPARE(m_sessionManager.asked, 1);
    } else {
        QTRY_VERIFY(m_sessionManager.IsInhibited(4));
        QCOMPARE(m_sessionManager.windows.size(), 1);
        QVERIFY(m_sessionManager.windows.first() != 0);
        QTRY_VERIFY(!m_launcher.updates.isEmpty());
        QCOMPARE(m_launcher.updates.last().value(QStringLiteral("progress-visible")),
                 QVariant(true));
    }

    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(program.processId()), signal);
    // A stand-in answers from this event loop: nothing here may block it.
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 5000);
    QVERIFY2(clock.elapsed() < 1000 + replyDelay, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QTRY_VERIFY(m_sessionManager.held.isEmpty());
    // Released by the program, not only dropped as it left the bus.
    QCOMPARE(m_sessionManager.granted.size(), 1);
    QTRY_COMPARE(m_sessionManager.released, m_sessionManager.granted);
    QTRY_COMPARE(m_launcher.updates.last(), progressHidden);
    QCOMPARE(programErrors(program.readAllStandardError()), QString());
}

void TestDesktop::signalWithdrawsTheNotification_data()
{
    QTest::addColumn<int>("replyDelay");
    QTest::newRow("its id known") << 0;
    // The id comes after the window has gone, within the program's second at exit.
    QTest::newRow("its id still owed") << 800;
}

// An end nobody saw leaves its notification open and the launcher urgent; SIGTERM withdraws
// both, as closing does, even when the server answers the notification only after it.
void TestDesktop::signalWithdrawsTheNotification()
{
    QFETCH(int, replyDelay);
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("Xvfb"), QStringLiteral("xdotool"),
                           QStringLiteral("xmessage"));
    m_notifications.notified.clear();
    m_notifications.closed.clear();
    m_notifications.replyDelay = replyDelay;
    const auto restore = qScopeGuard([this] { m_notifications.replyDelay = 0; });
    ProgramOnX x;
    endNobodySaw(x);
    if (QTest::currentTestFailed())
        return;
    const QVariantMap urgent { { QStringLiteral("urgent"), true } };
    QTRY_COMPARE(m_launcher.updates.last(), urgent);
    if (replyDelay == 0)
        QTest::qWait(200); // the reply on its way back
    QVERIFY(m_notifications.closed.isEmpty());

    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(x.program.processId()), SIGTERM);
    // The stand-in answers from this event loop: nothing here may block it.
    QTRY_VERIFY_WITH_TIMEOUT(x.program.state() == QProcess::NotRunning, 5000);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(x.program.exitCode(), 0);
    QTRY_COMPARE(m_notifications.closed, QList<uint>({ 101 }));
    QTRY_COMPARE(m_launcher.updates.last(), QVariantMap({ { QStringLiteral("urgent"), false } }));
}

void TestDesktop::endNobodySaw(ProgramOnX &x)
{
    QVERIFY2(x.start(m_address), "no window mapped");
    QVERIFY2(x.openOther(), "the other window did not map");
    x.click(Dial);
    x.keys({ QStringLiteral("Tab"), QStringLiteral("Right") }); // one second
    x.click(StartStop);
    x.goAway();
    QTRY_COMPARE_WITH_TIMEOUT(m_notifications.notified.size(), 1, 10000);
}

// Once the window has gone, a second SIGTERM ends the program at once, in the middle of its
// wait for a notification server that is slow to answer.
void TestDesktop::secondSignalEndsTheExitAtOnce()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("Xvfb"), QStringLiteral("xdotool"),
                           QStringLiteral("xmessage"));
    m_notifications.notified.clear();
    m_notifications.replyDelay = 5000;
    const auto restore = qScopeGuard([this] { m_notifications.replyDelay = 0; });
    ProgramOnX x;
    endNobodySaw(x);
    if (QTest::currentTestFailed())
        return;
    ::kill(pid_t(x.program.processId()), SIGTERM);
    QTest::qWait(300);
    QCOMPARE(x.program.state(), QProcess::Running); // waiting for the notification's id
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(x.program.processId()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(x.program.state() == QProcess::NotRunning, 5000);
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(x.program.exitStatus(), QProcess::CrashExit); // by the signal itself
}

QTEST_MAIN(TestDesktop)

#include "tst_desktop.moc"
