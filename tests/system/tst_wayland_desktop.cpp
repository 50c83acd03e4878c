// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The window on GNOME's compositor (mutter, headless, Wayland only), as a GNOME user has it:
// an end nobody saw asks for attention and leaves the focus where it was, and a request to
// maximize leaves the window as it is. Each window is a child process of its own (this same
// program, run again by startChild).
#include "app/environment.h"
#include "app/main_window.h"
#include "base/config.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using namespace TestSupport;

namespace {

QByteArray sizeOf(const QWidget &window)
{
    return QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
}

// The child side. "end": the program's window, counting one second once another window has
// taken the focus. "maximize": the program's window, asked to maximize. "other": a window
// of another program that covers the screen and takes the focus.
int runChild(int argc, char *argv[], const QByteArray &scenario)
{
    Startup::prepareEnvironment();
    QApplication app(argc, argv);
    if (scenario == "other") {
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other"));
        other.showFullScreen();
        say("shown");
        return app.exec();
    }

    QGuiApplication::setDesktopFileName(QStringLiteral(TOCKALOO_APP_ID));
    Form1 window;
    window.show();
    bool wasActive = false, started = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!wasActive && window.isActiveWindow()) {
            wasActive = true;
            say("active");
            if (scenario == "maximize") {
                // What Qt's own title bar asks for at a click on a maximize button.
                window.windowHandle()->setWindowStates(Qt::WindowMaximized);
                QTimer::singleShot(1500, &window, [&] {
                    say("size " + sizeOf(window));
                    say("states " + QByteArray::number(int(window.windowHandle()->windowStates())));
                    say("done");
                    window.close();
                });
            }
        }
        if (scenario == "end" && wasActive && !started && !window.isActiveWindow()) {
            started = true;
            say("inactive");
            control<QSlider>(window, "Slider1")->setValue(60);
            control<QPushButton>(window, "Command2")->click();
        }
    });
    poll.start(20);
    QObject::connect(&window.bell(), &Bell::rang, [&] {
        say("rang");
        QTimer::singleShot(1500, &window, [&] {
            say(window.isActiveWindow() ? "focus taken" : "focus left alone");
            window.close();
        });
    });
    return app.exec();
}

bool waitForLine(QProcess &child, const QByteArray &line, QByteArray &output, int timeout = 15000)
{
    QDeadlineTimer deadline(timeout);
    while (!output.contains(line + '\n') && !deadline.hasExpired()) {
        child.waitForReadyRead(int(deadline.remainingTime()));
        output += child.readAllStandardOutput();
        if (child.state() == QProcess::NotRunning)
            break;
    }
    return output.contains(line + '\n');
}

} // namespace

class TestWaylandDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void unattendedEndAsksForAttentionOnly();
    void maximizeIsRefused();

private:
    QProcessEnvironment clientEnvironment() const;
    QByteArray mutterLog() const;

    QTemporaryDir m_runtime;
    QProcess m_bus;
    QProcess m_mutter;
    QByteArray m_busAddress;
    QString m_socket;
};

void TestWaylandDesktop::initTestCase()
{
    TOCKALOO_REQUIRE_TOOLS(QStringLiteral("mutter"), QStringLiteral("dbus-daemon"));
    QVERIFY(m_runtime.isValid());
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_busAddress = startSessionBus(m_bus);
    QVERIFY(!m_busAddress.isEmpty());

    m_socket = QStringLiteral("tockaloo-mutter-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QString::fromLatin1(m_busAddress));
    environment.insert(QStringLiteral("HOME"), m_runtime.path());
    // What the compositor decides about windows and the focus, in its log.
    environment.insert(QStringLiteral("MUTTER_DEBUG"), QStringLiteral("window-ops,focus"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_mutter.setProcessEnvironment(environment);
    m_mutter.setStandardOutputFile(m_runtime.filePath(QStringLiteral("mutter.log")));
    m_mutter.setStandardErrorFile(m_runtime.filePath(QStringLiteral("mutter.log")));
    m_mutter.start(QStringLiteral("mutter"),
                   { QStringLiteral("--headless"), QStringLiteral("--wayland"),
                     QStringLiteral("--no-x11"), QStringLiteral("--sm-disable"),
                     QStringLiteral("--virtual-monitor"), QStringLiteral("1024x768"),
                     QStringLiteral("--wayland-display"), m_socket });
    QVERIFY(m_mutter.waitForStarted());
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(m_runtime.filePath(m_socket))
                                  || m_mutter.state() == QProcess::NotRunning,
                              mutterLog().constData(), 20000);
    QVERIFY2(m_mutter.state() == QProcess::Running, mutterLog().constData());
}

void TestWaylandDesktop::cleanupTestCase()
{
    stopProcess(m_mutter);
    stopProcess(m_bus);
}

QProcessEnvironment TestWaylandDesktop::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QString::fromLatin1(m_busAddress));
    environment.remove(QStringLiteral("DISPLAY"));
    // Under AddressSanitizer, the Wayland plugin's and Mesa's own allocations at exit are not
    // this program's leaks; memory errors still fail.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

QByteArray TestWaylandDesktop::mutterLog() const
{
    QFile log(m_runtime.filePath(QStringLiteral("mutter.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// The window is covered by another program's, which has the focus. At the end the
// compositor marks the window as needing attention, and the focus stays where it is.
void TestWaylandDesktop::unattendedEndAsksForAttentionOnly()
{
    const qsizetype logStart = mutterLog().size();
    QProcess program;
    QProcessEnvironment environment = clientEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    startChild(program, QStringLiteral("end"), environment);
    QByteArray output;
    QVERIFY2(waitForLine(program, "active", output), program.readAllStandardError().right(3000));

    QProcess other;
    startChild(other, QStringLiteral("other"), clientEnvironment());
    const auto stopOther = qScopeGuard([&other] { stopProcess(other); });
    QByteArray otherOutput;
    QVERIFY(waitForLine(other, "shown", otherOutput));

    QVERIFY2(waitForLine(program, "inactive", output), output.constData());
    QVERIFY2(waitForLine(program, "focus left alone", output), output.constData());
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);

    const QByteArray protocol = program.readAllStandardError();
    QVERIFY2(protocol.contains(".activate(\""), "no xdg-activation request was sent");
    const QByteArray log = mutterLog().mid(logStart);
    QVERIFY2(log.count(" as needing attention") == 1, log.constData());
    QVERIFY2(!log.contains("Not marking"), log.constData());
    QVERIFY2(!log.contains("due to activation"), log.constData());
}

// A maximize request, as Qt's own title bar would send at a click: mutter obeys it even for a
// window it calls not maximizable, and the window undoes it at once. It keeps its size, and
// the compositor is left with it not maximized.
void TestWaylandDesktop::maximizeIsRefused()
{
    const qsizetype logStart = mutterLog().size();
    QProcess program;
    startChild(program, QStringLiteral("maximize"), clientEnvironment());
    QByteArray output;
    QVERIFY2(waitForLine(program, "done", output), output.constData());
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(output.contains("size 424x359\n"), output.constData());
    QVERIFY2(output.contains("states 0\n"), output.constData());
    const QByteArray log = mutterLog().mid(logStart);
    QVERIFY2(log.contains("maximizable = 0"), log.constData());
    QVERIFY2(log.count("WINDOW_OPS: Maximizing") == log.count("WINDOW_OPS: Unmaximizing"),
             log.constData());
    QVERIFY2(log.lastIndexOf("WINDOW_OPS: Maximizing") < log.lastIndexOf("WINDOW_OPS: Unmaximizing")
                 || !log.contains("WINDOW_OPS: Maximizing"),
             log.constData());
}

int main(int argc, char *argv[])
{
    const QByteArray scenario = childScenario();
    if (!scenario.isEmpty())
        return runChild(argc, argv, scenario);
    QCoreApplication app(argc, argv);
    TestWaylandDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_desktop.moc"
