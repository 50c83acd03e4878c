// The real program's command line and start-up failures, each run as a child process: its
// exit status, what it prints, and whether it stays up with a window.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
// Still running this long after the start: the window is up.
constexpr int RunningAfter = 1500;
// Stands in the status column in place of an exit code; it cannot collide with one, as those run
// from 0 to 255.
constexpr int KeepsRunning = -1;

// An X display number that nothing serves.
QString unservedDisplay()
{
    // Counts up from 90 until neither the socket nor the lock file exists: with either present for
    // 90 and none for 91, the result is ":91".
    int display = 90;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))
           || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
        ++display;
    return QStringLiteral(":%1").arg(display);
}
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void run_data();
    void run();

private:
    // Has to outlive the data function: the rows only carry paths into it, and run() starts the
    // children later. The folder is deleted along with the test object.
    QTemporaryDir m_folder;
};

// Both output columns are regular expressions matched against the entire stream, so literal dots,
// brackets and parentheses in the messages are escaped.
void TestCommandLine::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value sets, NAME alone removes
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern for the whole of standard output
    QTest::addColumn<QString>("err"); // and of standard error

    const QStringList offscreen { QStringLiteral("QT_QPA_PLATFORM=offscreen") };
    const QString nothing = QStringLiteral("");
    // The name is quoted without its dash: "-reverse x" must be reported as 'reverse', with no
    // complaint about the "x" after it.
    const QString unknown =
        QStringLiteral("tockaloo: Unknown option '%1'\\. Try 'tockaloo --help'\\.\n");

    QTest::newRow("no arguments: the window")
        << QStringList() << offscreen << KeepsRunning << nothing << nothing;
    // A dot does not match a line break here, so the group stands for whole lines, and at least
    // one must follow the usage line.
    QTest::newRow("--help") << QStringList { "--help" } << offscreen << 0
                            << "Usage: tockaloo \\[--help \\| --version\\]\n(.*\n)+" << nothing;
    QTest::newRow("-h") << QStringList { "-h" } << offscreen << 0 << "Usage: tockaloo (.*\n)+"
                        << nothing;
    QTest::newRow("--version") << QStringList { "--version" } << offscreen << 0
                               << "tockaloo 1\\.0\\.0\n"
                               << nothing;
    // Qt's own options would change the window; the program takes none of them.
    for (const char *option : { "reverse", "qwindowtitle", "style", "stylesheet", "platform",
                                "qwindowgeometry", "widgetcount" })
        QTest::addRow("-%s", option)
            << QStringList { QLatin1String("-") + QLatin1String(option), QStringLiteral("x") }
            << offscreen << 2 << nothing << unknown.arg(QLatin1String(option));
    QTest::newRow("--bogus") << QStringList { "--bogus" } << offscreen << 2 << nothing
                             << unknown.arg(QStringLiteral("bogus"));
    QTest::newRow("a word") << QStringList { "now" } << offscreen << 2 << nothing
                            << "tockaloo: unexpected argument 'now'\\. Try 'tockaloo --help'\\.\n";

    // Start-up failures: one line and status 1, never an abort.
    const QString noDisplay = QStringLiteral(
        "tockaloo: cannot connect to a display \\(%1\\): start it in a graphical session, or "
        "under xvfb-run\n");
    // QT_QPA_PLATFORM is removed too, because a value inherited from the test's own environment,
    // such as offscreen, would let the program start without a display.
    QTest::newRow("no display") << QStringList()
                                << QStringList { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }
                                << 1 << nothing
                                << noDisplay.arg("neither DISPLAY nor WAYLAND_DISPLAY is set");
    const QString display = unservedDisplay();
    QTest::newRow("unreachable X display")
        << QStringList()
        << QStringList { "DISPLAY=" + display, "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" } << 1
        << nothing << noDisplay.arg("DISPLAY=" + display);
    // The runtime folder is the test's own, where no compositor has put a socket of that name, so
    // the connection fails whatever session the test runs in.
    QTest::newRow("unreachable Wayland display")
        << QStringList()
        << QStringList { "DISPLAY", "WAYLAND_DISPLAY=tockaloo-nowhere", "QT_QPA_PLATFORM=wayland",
                         "XDG_RUNTIME_DIR=" + m_folder.path() }
        << 1 << nothing << noDisplay.arg("WAYLAND_DISPLAY=tockaloo-nowhere");
    QTest::newRow("unknown platform")
        << QStringList() << QStringList { "QT_QPA_PLATFORM=nowhere" } << 1 << nothing
        << "tockaloo: Qt has no platform plugin 'nowhere' \\(QT_QPA_PLATFORM\\)\n";

    // No fonts at all: the window opens, and one line says what to install.
    QFile config(m_folder.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The configuration names no font folder, so fontconfig finds nothing. The cache goes into the
    // temporary folder to keep the user's own cache untouched.
    config.write("<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>"
                 + m_folder.filePath(QStringLiteral("cache")).toUtf8()
                 + "</cachedir>\n</fontconfig>\n");
    // Closing writes out the buffered text before a child reads it; the file itself stays on disk.
    config.close();
    // The pattern allows other lines before and after the warning, so further messages on standard
    // error do not fail the row.
    QTest::newRow("no fonts")
        << QStringList() << (offscreen + QStringList { "FONTCONFIG_FILE=" + config.fileName() })
        << KeepsRunning << nothing
        << "(.*\n)*tockaloo: warning: no font can draw the window's texts; install the "
           "fonts-liberation package\n(.*\n)*";
}

// Runs one row: applies its settings to a copy of the environment, starts the program, checks how
// it ended or that it did not, and finally matches both streams.
void TestCommandLine::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : environment) {
        // Splits at the first equals sign: "DISPLAY=:90" sets DISPLAY to ":90", while a bare
        // "DISPLAY" gives -1 and removes the variable.
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            env.remove(setting);
        else
            env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(TOCKALOO_BINARY), arguments);
    QVERIFY(child.waitForStarted());
    // For a row that keeps running, the timeout is the expected result: the wait returns false
    // after 1500 ms. Other rows get 20 seconds to end by themselves.
    const bool finished = child.waitForFinished(status == KeepsRunning ? RunningAfter : 20000);
    if (status == KeepsRunning) {
        QVERIFY2(!finished, "the program ended instead of showing its window");
        ::kill(pid_t(child.processId()), SIGTERM);
        // The exit status is not compared here, since the signal ended the program. Waiting for
        // the end means the output read below is complete.
        QVERIFY(child.waitForFinished(5000));
    } else {
        QVERIFY(finished);
        QCOMPARE(child.exitStatus(), QProcess::NormalExit); // no abort, no core
        QCOMPARE(child.exitCode(), status);
    }
    const QString stdOut = QString::fromLocal8Bit(child.readAllStandardOutput());
    // Qt's note on a missing runtime folder, when run as root, is not the program's.
    QByteArrayList lines = child.readAllStandardError().split('\n');
    // Filtering goes line by line, and the join restores the line breaks: "a\n" splits into "a"
    // and an empty piece, so the final break survives for the patterns.
    lines.removeIf([](const QByteArray &line) { return line.startsWith("QStandardPaths: "); });
    const QString stdErr = QString::fromLocal8Bit(lines.join('\n'));
    // Anchoring makes the pattern cover the text from start to end; a plain search would overlook
    // an unexpected extra line.
    auto whole = [](const QString &pattern) {
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    };
    QVERIFY2(whole(out).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(whole(err).match(stdErr).hasMatch(),
             qPrintable(QStringLiteral("standard error: ") + stdErr));
}

// The test itself needs only a core application, so it can run without a display; each child sets
// up its own platform from its row.
QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_command_line.moc"
