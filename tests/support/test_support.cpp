// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "support/test_support.h"

#include "app/language.h"
#include "dial/dial_pictures.h"
#include "dial/dial_surface.h"
#include "support/private_bus.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Every test program takes the user's language as the program does (English under the
// suite's LANGUAGE=en), with its plural forms: "1 second".
void loadLanguage()
{
    // Takes effect when the application object is constructed, through the registration below, so
    // no test's main() has to call it and widgets made later already find the translations.
    Language::load();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(loadLanguage)

namespace TestSupport {

QImage dialMaster(int scale)
{
    // The same pixel format as shownDial and turnedMaster's source, because QImage's == treats
    // pictures of different formats as different even when they look alike.
    QImage picture = dialPicture(scale).convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    return picture;
}

QImage shownDial(const QWidget &window)
{
    // grab() renders the widget itself, so nothing lying over the window on the screen gets into
    // the picture. The window must have a child named Picture2.
    return control(window, "Picture2")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage turnedMaster(int scale, const QList<double> &angles, DialCornerArray *cornersUsed)
{
    // Two copies of the master: each turn is given the untouched source, so rounding does not
    // build up from one angle to the next. What does carry over is corners, handed from turn to
    // turn. With no angles the result is the plain master and the corners keep their initial
    // value.
    const DialSurface source(dialMaster(scale));
    DialSurface turned(dialMaster(scale));
    DialCornerArray corners {};
    for (double angle : angles)
        RotateDial(turned, source, angle, corners);
    if (cornersUsed)
        *cornersUsed = corners;
    QImage image = turned.image();
    // Changes the ratio alone, not the pixels, so a scale 2 picture keeps its full size in pixels.
    image.setDevicePixelRatio(1);
    return image;
}

namespace {
QStyleOptionSlider sliderOption(const QSlider *slider)
{
    // Filled by hand because QSlider::initStyleOption is protected. Fields left out keep their
    // defaults, no ticks and not upside down, so the geometry holds for sliders set up that way.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    // The position is where the thumb is drawn; during a drag with tracking off it differs from
    // the value.
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_SliderHandle;
    return option;
}
} // namespace

QRect thumbRect(const QSlider *slider)
{
    const QStyleOptionSlider option = sliderOption(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

int sliderValueAtThumbLeft(const QSlider *slider, int left)
{
    const QStyleOptionSlider option = sliderOption(slider);
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderGroove, slider);
    const int length = thumbRect(slider).width();
    // The thumb's left edge can travel the groove's width less the thumb's own. With a range of 0
    // to 60, a groove 130 wide and a thumb of 10, the travel is 120, so a left edge 40 pixels into
    // the groove gives 20. Positions before or past the travel give the minimum or maximum.
    return QStyle::sliderValueFromPosition(slider->minimum(), slider->maximum(), left - groove.x(),
                                           groove.width() - length);
}

QStringList unfitTexts(const QWidget &window)
{
    QStringList unfit;
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QString text;
        int flags = Qt::AlignLeft | Qt::AlignTop;
        QRect room = child->contentsRect();
        if (auto *label = qobject_cast<QLabel *>(child)) {
            text = label->text();
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
        } else if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            text = button->text();
            // Keeps the text off the button's frame: 4 pixels at each side, 2 above and below.
            room.adjust(4, 2, -4, -2);
        } else if (qobject_cast<QLineEdit *>(child)) {
            text = QStringLiteral("60"); // the widest text a box ever shows
            room.adjust(2, 1, -2, -1);
        }
        // Also passes over children that are neither label, button nor line edit, whose text was
        // never set.
        if (text.isEmpty())
            continue;
        // Single lines are measured by their ink, which starts at the top of the line.
        const QFontMetrics metrics = child->fontMetrics();
        // tightBoundingRect is relative to the baseline. With an ascent of 12, digits standing on
        // the baseline have a bottom of -1 and need 12 pixels; a letter reaching 3 pixels below it
        // has a bottom of 2 and needs 15. Wrapped text is laid out in the room's width instead and
        // counts whole lines.
        const QRect needed =
            (flags & Qt::TextWordWrap)
                ? metrics.boundingRect(room, flags, text)
                : QRect(0, 0, metrics.horizontalAdvance(text),
                        metrics.ascent() + metrics.tightBoundingRect(text).bottom() + 1);
        // One pixel too tall is tolerated, one too wide is not.
        if (needed.width() > room.width() || needed.height() > room.height() + 1)
            unfit << QStringLiteral("%1 needs %2x%3 in %4x%5")
                         .arg(child->objectName())
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(room.width())
                         .arg(room.height());
    }
    return unfit;
}

QString missingTools(const QStringList &tools)
{
    QStringList missing;
    for (const QString &tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    // Empty when every tool was found on the PATH, which is what TOCKALOO_REQUIRE_TOOLS tests for.
    return missing.join(QStringLiteral(", "));
}

namespace {
const QString ChildVariable = QStringLiteral("TOCKALOO_CHILD");
} // namespace

QByteArray childScenario()
{
    // Must be the same name as ChildVariable, which startChild sets. Empty in a process that was
    // not started as a child.
    return qgetenv("TOCKALOO_CHILD");
}

void startChild(QProcess &child, const QString &scenario, QProcessEnvironment environment)
{
    // The environment is a copy, so the scenario does not leak into the caller's own or into later
    // children.
    environment.insert(ChildVariable, scenario);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
}

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    // Standard output to a pipe is buffered in blocks; without the flush the parent would wait for
    // a line still held here.
    std::fflush(stdout);
}

void verifyFaultEndsChild(const QString &fault)
{
    QProcess child;
    startChild(child, fault);
    // A failed check returns from this function alone; the calling test goes on unless it looks at
    // QTest::currentTestFailed().
    QVERIFY(child.waitForFinished(30000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), EXIT_FAILURE);
    QVERIFY2(programErrors(child.readAllStandardError())
                 .startsWith(QLatin1String("tockaloo: run-time error: ")),
             "one line on standard error");
    // The exact text proves both that the fault was reached and that it did not return, since
    // commitFault would then have added "after".
    QCOMPARE(child.readAllStandardOutput(), QByteArray("before\n"));
}

int commitFault(const std::function<void()> &fault)
{
    std::printf("before\n");
    // The fault may end the process without flushing stdio, and "before" would be lost with the
    // buffer.
    std::fflush(stdout);
    fault();
    std::printf("after\n");
    return 0;
}

std::unique_ptr<QDBusConnection> useSessionBus(QProcess &daemon, QByteArray *address)
{
    const QByteArray started = startSessionBus(daemon);
    if (started.isEmpty())
        return nullptr;
    qputenv("DBUS_SESSION_BUS_ADDRESS", started);
    if (address)
        *address = started;
    auto standIn = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QString::fromLatin1(started), QStringLiteral("stand-in")));
    // When the connection fails the daemon is still running and the environment already names it;
    // stopping it stays with the caller.
    return standIn->isConnected() ? std::move(standIn) : nullptr;
}

void acceptUntil(int listening, const std::atomic<bool> &stop,
                 const std::function<void(int client)> &serve)
{
    while (!stop) {
        pollfd wait { listening, POLLIN, 0 };
        // A timeout and an interrupted wait both lead back to the stop flag. serve runs on this
        // same thread, so neither the flag nor the next client is looked at until it returns.
        if (::poll(&wait, 1, 20) <= 0)
            continue;
        if (const int client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
            serve(client);
    }
}

QByteArray startSessionBus(QProcess &daemon)
{
    // A session of its own: a test that stops the daemon (SIGSTOP) must find it still stopped
    // when another process of the test's process group ends and the kernel wakes a stopped,
    // orphaned group with SIGCONT.
    daemon.setChildProcessModifier([] { ::setsid(); });
    daemon.start(QStringLiteral("dbus-daemon"),
                 privateBusArguments() + QStringList { QStringLiteral("--print-address=1") });
    // The daemon prints its address on standard output once it has one. After a timeout it may
    // still be running, so stopProcess is needed even when the result is empty.
    if (!daemon.waitForReadyRead(5000))
        return {};
    return daemon.readLine().trimmed();
}

void stopProcess(QProcess &process)
{
    // Without this, the process id would be 0, and kill() with 0 signals the caller's whole
    // process group, the test included.
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    // A process held by SIGSTOP does not act on SIGTERM until it is resumed, but SIGKILL ends it
    // even then.
    if (!process.waitForFinished(5000)) {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(5000);
    }
}

QString programErrors(const QByteArray &standardError)
{
    return QString::fromLocal8Bit(standardError);
}

bool underCi()
{
    return qgetenv("CI") == "true";
}

void WindowTest::init()
{
    m_window = std::make_unique<Form1>();
    m_window->show();
    // A failure in init() makes Qt Test skip the test function, so no test runs against a window
    // that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WindowTest::cleanup()
{
    m_window.reset();
}

} // namespace TestSupport
