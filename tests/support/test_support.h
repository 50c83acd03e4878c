// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

// What the tests share: the dial pictures, the window's controls by name, a fresh shown
// window for every test function, and tools that a test needs from outside.

#include "app/main_window.h"
#include "dial/dial_rotation.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
// Qt 6.7's QTRY_ macros narrow their std::chrono timeout to int inside the macro, so
// -Wconversion fires at every call site for code of Qt's. The same macro with the
// conversions spelt out keeps the warning on for the tests' own expressions.
// clang-format off
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeoutAsGiven) \
    const auto qt_test_timeoutAsMs = [&] { \
        using namespace std::chrono_literals; \
        return std::chrono::milliseconds{timeoutAsGiven}; \
    }(); \
    const int qt_test_step = \
        qt_test_timeoutAsMs.count() < 350 ? int(qt_test_timeoutAsMs.count() / 7 + 1) : 50; \
    const int qt_test_timeoutValue = int(qt_test_timeoutAsMs.count()); \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) } \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
// clang-format on
#endif

namespace TestSupport {

// The embedded dial picture made for a pixel ratio of 1, 2 or 3, in the window's format.
QImage dialMaster(int scale = 1);
// What the window's Picture2 shows, at the screen's resolution.
QImage shownDial(const QWidget &window);
// The master of a scale turned to each angle in turn, as the window draws it (a turn leaves
// the corners of the one before), at a pixel ratio of 1; with the corners the last turn used.
QImage turnedMaster(int scale, const QList<double> &angles, DialCornerArray *cornersUsed = nullptr);

template<typename T = QWidget>
T *control(const QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// Where the slider's thumb is drawn, in the slider's coordinates.
QRect thumbRect(const QSlider *slider);
// The position a drag gives with the thumb's left edge at that pixel, as the style maps it.
int sliderValueAtThumbLeft(const QSlider *slider, int left);

// The controls whose text does not fit inside them, word-wrapped where they wrap, as
// "Label8 needs 130x82 in 129x81"; empty when every text fits.
QStringList unfitTexts(const QWidget &window);

// An outside program the test needs. Missing, the test skips, except with CI=true, where it
// fails: CI installs every tool and must never skip silently.
QString missingTools(const QStringList &tools);
bool underCi();

// This test program run again as a child, for what only a process of its own shows: how it
// ends, what it prints, what it leaves behind. main() runs the scenario childScenario()
// names instead of the tests.
QByteArray childScenario();
void startChild(QProcess &child, const QString &scenario,
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
// The child side: one line to the parent, at once.
void say(const QByteArray &line);

// A fault committed in a child (the child side prints "before", then commits it, which must
// not return): the program ends with status 1 and one run-time error line.
void verifyFaultEndsChild(const QString &fault);
int commitFault(const std::function<void()> &fault);

// Starts a private session bus (tests/private-bus.conf: it starts no service) and returns its
// address; empty if it did not start. Stop it with stopProcess.
QByteArray startSessionBus(QProcess &daemon);
// The same, made this process's session bus before anything asks for one, with a connection
// of its own for the stand-in services; nullptr if the bus did not start.
std::unique_ptr<QDBusConnection> useSessionBus(QProcess &daemon, QByteArray *address = nullptr);

// Takes connections on a listening socket until stop is set, looking every 20 ms, and hands
// each to serve, which owns it: the loop of a stand-in server on a thread of its own.
void acceptUntil(int listening, const std::atomic<bool> &stop,
                 const std::function<void(int client)> &serve);
// Ends a process the test started, by its process id.
void stopProcess(QProcess &process);

// A child's standard error, all of which is the program's: it passes on none of Qt's notes
// on the runtime folder.
QString programErrors(const QByteArray &standardError);

// Each test function gets a new window, shown and exposed; cleanup() destroys it.
class WindowTest : public QObject
{
    Q_OBJECT

protected:
    QString text(const char *box) const { return control<QLineEdit>(*m_window, box)->text(); }
    QPushButton *button(const char *name) const { return control<QPushButton>(*m_window, name); }
    QSlider *slider() const { return control<QSlider>(*m_window, "Slider1"); }
    QTimer *timer() const { return m_window->findChild<QTimer *>(QStringLiteral("Timer1")); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Run time minutes, run seconds, set minutes, set seconds.
    QStringList boxes() const
    {
        return { text("Text2"), text("Text1"), text("Text3"), text("Text4") };
    }

    std::unique_ptr<Form1> m_window;

protected Q_SLOTS:
    void init();
    void cleanup();
};

// Owns org.freedesktop.Notifications on the private bus and notes every call.
class NotificationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification
    {
        QString appName, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Notification> notified;
    QList<uint> closed;
    // A slow server: Notify answers this long after the call.
    int replyDelay = 0;
    // What GetServerInformation calls the server: "gnome-shell" plays GNOME Shell.
    QString serverName = QStringLiteral("stand-in");

public Q_SLOTS:
    uint Notify(const QString &appName, uint, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int)
    {
        notified << Notification { appName, icon, summary, body, actions, hints };
        const uint id = uint(100 + notified.size());
        if (replyDelay > 0) {
            setDelayedReply(true);
            QTimer::singleShot(
                replyDelay, this,
                [bus = connection(), reply = message().createReply(id)] { bus.send(reply); });
        }
        return id;
    }
    void CloseNotification(uint id) { closed << id; }
    QStringList GetCapabilities() { return { QStringLiteral("body"), QStringLiteral("actions") }; }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Tockaloo's tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return serverName;
    }

public:
    // A click on a notification, as a server tells it: the activation token, then the action.
    void click(uint id, const QString &token)
    {
        const QString path = QStringLiteral("/org/freedesktop/Notifications");
        const QString interface = QStringLiteral("org.freedesktop.Notifications");
        QDBusMessage activation =
            QDBusMessage::createSignal(path, interface, QStringLiteral("ActivationToken"));
        activation << id << token;
        QDBusMessage action =
            QDBusMessage::createSignal(path, interface, QStringLiteral("ActionInvoked"));
        action << id << QStringLiteral("default");
        QDBusMessage gone =
            QDBusMessage::createSignal(path, interface, QStringLiteral("NotificationClosed"));
        gone << id << uint(2);
        for (const QDBusMessage &signal : { activation, action, gone })
            bus.send(signal);
    }
    // The connection the service is registered on, for its signals.
    QDBusConnection bus = QDBusConnection(QString());
};

} // namespace TestSupport

// Skips, or with CI=true fails, a test function whose outside tools are not installed.
#define TOCKALOO_REQUIRE_TOOLS(...)                                                                \
    do {                                                                                           \
        const QString missing = TestSupport::missingTools({ __VA_ARGS__ });                        \
        if (!missing.isEmpty()) {                                                                  \
            if (TestSupport::underCi())                                                            \
                QFAIL(qPrintable(QStringLiteral("CI lacks %1: install-deps --test installs "       \
                                                "it")                                              \
                                     .arg(missing)));                                              \
            QSKIP(qPrintable(                                                                      \
                QStringLiteral("%1 not installed (scripts/install-deps --test)").arg(missing)));   \
        }                                                                                          \
    } while (false)
