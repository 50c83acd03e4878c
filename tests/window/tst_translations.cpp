// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The window in every language it has, run at QT_SCALE_FACTOR 1 and 2 (see CMakeLists.txt):
// every caption, label and the word-wrapped help fit their controls in each state, with the
// window's own fonts; English, C and POSIX show the program's own texts; the slider speaks
// the set time in words.
#include "app/language.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

using namespace TestSupport;

namespace {

// Which writing system a language needs a font for, beyond Latin and Cyrillic.
QFontDatabase::WritingSystem scriptOf(const QString &language)
{
    if (language == u"ja")
        return QFontDatabase::Japanese;
    if (language == u"zh_CN")
        return QFontDatabase::SimplifiedChinese;
    // Also the answer for languages in Cyrillic: textsFit() takes Latin to mean that no font has
    // to be looked for.
    return QFontDatabase::Latin;
}

// The locale variables as they were, back at the end of a row.
class SavedLocale
{
public:
    SavedLocale()
    {
        // Values go in by the order of Names, and the destructor pairs them up again by index.
        for (const char *name : Names)
            m_values << qgetenv(name);
    }
    ~SavedLocale()
    {
        for (int i = 0; i < int(std::size(Names)); ++i)
            qputenv(Names[i], m_values[i]);
    }
    // A copy would write the variables back a second time when it is destroyed.
    Q_DISABLE_COPY_MOVE(SavedLocale)

private:
    static constexpr const char *Names[] = { "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES" };
    QByteArrayList m_values;
};

// Global because a Qt message handler is a plain function and can carry no state of its own.
QStringList recordedMessages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    recordedMessages << message;
}

// Asks the accessibility interface, the way a screen reader does, so the test compares what is
// reported there.
QString description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

} // namespace

// Qt Test runs the private slots as tests, once per row of the matching _data slot where there is
// one, and calls cleanup() after each row. useLanguage() stands outside the slots so that it is
// not taken for a test.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void textsFit_data();
    void textsFit();
    void programsOwnTexts_data();
    void programsOwnTexts();
    void sliderSpeaksTheTime_data();
    void sliderSpeaksTheTime();
    void qtsOwnTextsFollow();
    void storePageNamesTheButtons_data();
    void storePageNamesTheButtons();

private:
    void useLanguage(const QString &language);
    // Built anew for each row that needs it, so no mode or slider position carries over from the
    // row before.
    std::unique_ptr<Form1> m_window;
};

// Runs after a failed or skipped row too. The window goes first, so it no longer exists when the
// language changes.
void TestTranslations::cleanup()
{
    m_window.reset();
    Language::use({});
}

// The language is set before the window is built, so the form is constructed with its translations
// in place.
void TestTranslations::useLanguage(const QString &language)
{
    QVERIFY(Language::use(language));
    m_window = std::make_unique<Form1>();
    m_window->show();
    // textsFit() measures controls, so the window has to be on screen before a test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTranslations::textsFit_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = Language::available();
    // Without this floor, missing catalogues would only mean fewer rows, and the test would still
    // pass.
    QVERIFY(languages.size() >= 11);
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::textsFit()
{
    QFETCH(QString, language);
    const QFontDatabase::WritingSystem script = scriptOf(language);
    // Without a font for the script, the measured widths would be those of substitute glyphs and
    // prove nothing.
    if (script != QFontDatabase::Latin && QFontDatabase::families(script).isEmpty()) {
        const char *why = "no font for the language's script (install-deps --test installs one)";
        // A skip is easily overlooked in CI, so there a missing font counts as a failure. Both
        // macros return from the test.
        if (underCi())
            QFAIL(why);
        QSKIP(why);
    }
    useLanguage(language);
    auto *start = control<QPushButton>(*m_window, "Command2");
    auto *mode = control<QPushButton>(*m_window, "Command1");
    // Gathered over all three states before anything is judged, so one run reports every text that
    // does not fit.
    QStringList unfit = unfitTexts(*m_window);
    // The other caption of each button: minutes mode, then counting.
    mode->click();
    unfit += unfitTexts(*m_window);
    // The countdown needs a time to run. In minutes mode one slider unit is one second, so 5 sets
    // five seconds.
    control<QSlider>(*m_window, "Slider1")->setValue(5);
    start->click();
    // Shows that the countdown really runs; otherwise the next measurement would see the same
    // caption again and pass for nothing.
    QCOMPARE(m_window->timerState().Stopped, 0);
    unfit += unfitTexts(*m_window);
    start->click();
    // A control whose text stays the same is measured in each state and could be listed three
    // times.
    unfit.removeDuplicates();
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QStringLiteral("; "))));
    // Translated, not left in English.
    if (language != u"en")
        QVERIFY(control<QLabel>(*m_window, "Label8")->text().startsWith(u"Select") == false);
}

void TestTranslations::programsOwnTexts_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("languageList");
    // An empty second column sets LANGUAGE to an empty value, it does not remove the variable.
    QTest::newRow("C") << QByteArray("C") << QByteArray();
    QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray();
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << QByteArray();
    // As gettext: a C locale ignores LANGUAGE; English asked for first wins over the rest.
    QTest::newRow("C, LANGUAGE=de") << QByteArray("C") << QByteArray("de");
    QTest::newRow("LANGUAGE=en:de") << QByteArray("de_DE.UTF-8") << QByteArray("en:de");
    // Unknown and broken locales: English, quietly.
    QTest::newRow("unknown") << QByteArray("xx_YY.UTF-8") << QByteArray();
    QTest::newRow("broken") << QByteArray("@.de_DE") << QByteArray(":::");
    // Must not fall back on the Simplified Chinese of zh_CN, although the language code is the
    // same.
    QTest::newRow("zh_TW, no catalogue") << QByteArray("zh_TW.UTF-8") << QByteArray();
}

void TestTranslations::programsOwnTexts()
{
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, languageList);
    // Has to come before the first change to the environment. Its destructor also runs when a
    // failed check returns early.
    const SavedLocale saved;
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values from the developer's own session
    // would override the row.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang);
    qputenv("LANGUAGE", languageList);
    // The list is global and may still hold messages of an earlier row.
    recordedMessages.clear();
    // Installed only around loading and building the window, and put back before the first check,
    // because a failed check returns at once and would leave the handler in place.
    const QtMessageHandler previous = qInstallMessageHandler(&recordMessage);
    Language::load();
    m_window = std::make_unique<Form1>();
    qInstallMessageHandler(previous);
    QCOMPARE(recordedMessages, QStringList());

    const QList<QPair<const char *, QString>> texts = {
        { "Label1", QStringLiteral("V") },
        { "Command2", QStringLiteral("Start") },
        { "Command3", QStringLiteral("Reset") },
        { "Label2", QStringLiteral("Minutes") },
        { "Label4", QStringLiteral("Seconds") },
        { "Label6", QStringLiteral("Run Time") },
        { "Label5", QStringLiteral("Minutes") },
        { "Label3", QStringLiteral("Seconds") },
        { "Label7", QStringLiteral("Set Time") },
        { "Command1", QStringLiteral("Seconds") },
        { "Label8",
          QStringLiteral("Select slider, then use slider and arrow keys to adjust time. Button "
                         "shows mode, Seconds or Minutes.") },
    };
    for (const auto &[name, text] : texts) {
        // Looked up as a plain QWidget because the list mixes labels and buttons, which share no
        // text() in a common base.
        QWidget *widget = m_window->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget, name);
        // Whatever is not a label is cast to a push button unchecked, so the list may name only
        // these two kinds.
        const QString shown = qobject_cast<QLabel *>(widget)
                                  ? static_cast<QLabel *>(widget)->text()
                                  : static_cast<QPushButton *>(widget)->text();
        QCOMPARE(shown, text);
    }
    QCOMPARE(control<QSlider>(*m_window, "Slider1")->accessibleName(), u"Set time");
    // The arguments are minutes, then seconds. A zero part is left out beside a non-zero one.
    QCOMPARE(Form1::timeInWords(0, 1), u"1 second");
    QCOMPARE(Form1::timeInWords(1, 0), u"1 minute");
}

void TestTranslations::sliderSpeaksTheTime_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("minutesMode");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("heard");
    QTest::newRow("seconds") << QString() << false << 10 << QStringLiteral("10 seconds");
    QTest::newRow("one second") << QString() << false << 1 << QStringLiteral("1 second");
    QTest::newRow("nothing") << QString() << false << 0 << QStringLiteral("0 seconds");
    // In minutes mode a press is still one second: 90 presses are 60 + 30, hence 1 minute 30
    // seconds.
    QTest::newRow("minutes") << QString() << true << 90 << QStringLiteral("1 minute 30 seconds");
    QTest::newRow("whole minutes") << QString() << true << 120 << QStringLiteral("2 minutes");
    QTest::newRow("de seconds") << QStringLiteral("de") << false << 10
                                << QStringLiteral("10 Sekunden");
    QTest::newRow("de minutes") << QStringLiteral("de") << true << 61
                                << QStringLiteral("1 Minute 1 Sekunde");
    // Russian has three plural forms.
    QTest::newRow("ru few") << QStringLiteral("ru") << false << 3 << QStringLiteral("3 секунды");
    QTest::newRow("ru many") << QStringLiteral("ru") << true << 300 << QStringLiteral("5 минут");
    // No space between a number and its unit, nor between minutes and seconds.
    QTest::newRow("ja minutes") << QStringLiteral("ja") << true << 90 << QStringLiteral("1分30秒");
    QTest::newRow("zh_CN minutes")
        << QStringLiteral("zh_CN") << true << 61 << QStringLiteral("1分钟1秒");
}

void TestTranslations::sliderSpeaksTheTime()
{
    QFETCH(QString, language);
    QFETCH(bool, minutesMode);
    QFETCH(int, presses);
    QFETCH(QString, heard);
    // An empty language column stands for English.
    useLanguage(language.isEmpty() ? QStringLiteral("en") : language);
    auto *slider = control<QSlider>(*m_window, "Slider1");
    // The mode is chosen before any key is pressed, because it decides how many slider units a
    // press is worth.
    if (minutesMode)
        control<QPushButton>(*m_window, "Command1")->click();
    slider->setFocus();
    // Each press adds one second in either mode. In seconds mode 10 presses leave the slider at 10
    // * 60 = 600, heard as "10 seconds"; in minutes mode 90 presses leave it at 90.
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    // The position keeps its units; only what assistive technology is told changes.
    QCOMPARE(slider->value(), presses * (minutesMode ? 1 : 60));
    QCOMPARE(description(slider), heard);
}

void TestTranslations::storePageNamesTheButtons_data()
{
    // Same rows and the same "language" column, including the check on how many languages there
    // are.
    textsFit_data();
}

// The software centre's page calls each button by the caption the window shows.
void TestTranslations::storePageNamesTheButtons()
{
    QFETCH(QString, language);
    // Only the catalogues matter here, so no window is built and no font is needed.
    QVERIFY(Language::use(language));
    // The English text is the lookup key and has to match the catalogue's source exactly;
    // translate() returns it unchanged when nothing is found.
    auto translated = [](const char *context, const char *text) {
        return QCoreApplication::translate(context, text);
    };
    // Both paragraphs are joined because neither names all the buttons: Stop and Reset occur only
    // in the second.
    const QString description =
        translated("Metainfo",
                   "Tockaloo is a small countdown timer. Set a time of up to sixty seconds, or up "
                   "to sixty minutes, with the slider and press Start. A dial turns as the time "
                   "runs down, so the number under its mark is the time left, and at zero "
                   "Tockaloo rings the desktop's bell once.")
        + translated("Metainfo",
                     "Stop pauses a countdown and Start resumes it; Reset loads the set time "
                     "again. Everything can be done with the keyboard: each arrow key press on "
                     "the slider is exactly one second.");
    // A plain, case-sensitive substring search, so a translation that inflects a caption or
    // changes its capitals fails.
    for (const auto &[context, caption] :
         { std::pair { "Countdown", "Start" }, { "Countdown", "Stop" }, { "Form1", "Reset" } })
        QVERIFY2(description.contains(translated(context, caption)),
                 qPrintable(translated(context, caption) + QStringLiteral(" in: ") + description));
}

// The text boxes' menu is Qt's: its catalogue comes with qt6-translations-l10n.
void TestTranslations::qtsOwnTextsFollow()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm"))) {
        const char *why = "no Qt catalogues (install-deps installs qt6-translations-l10n)";
        if (underCi())
            QFAIL(why);
        QSKIP(why);
    }
    useLanguage(QStringLiteral("de"));
    // The caller owns this menu. It is deleted when the test returns, before cleanup() destroys
    // the window with the line edit.
    std::unique_ptr<QMenu> menu(
        control<QLineEdit>(*m_window, "Text1")->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    // Matches part of the text, since an action may carry a mnemonic or a shortcut beside the
    // word.
    QVERIFY2(texts.filter(QStringLiteral("Kopieren")).size() == 1, qPrintable(texts.join(u'|')));
}

QTEST_MAIN(TestTranslations)

#include "tst_translations.moc"
