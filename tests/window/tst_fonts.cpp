// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// The fonts that draw the window's texts in the language shown, whatever the locale: each
// case starts the window in a child process of its own, since fontconfig reads its
// language once.
#include "app/environment.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/main_window.h"
#include "support/test_support.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>

#include <cstdio>

using namespace TestSupport;

namespace {

// The child side: the program's start-up, then the families whose glyphs draw the Start
// button's caption and the help text, one a line.
int drawnFamilies(int argc, char *argv[])
{
    Language::load();
    Startup::chooseFontLanguage();
    Startup::prepareEnvironment();
    QApplication app(argc, argv);
    Language::install();
    Form1 window;
    QSet<QString> families;
    for (const char *name : { "Command2", "Label8" }) {
        const QWidget *widget = control<QWidget>(window, name);
        const QString text = name == QByteArrayView("Command2")
                                 ? static_cast<const QPushButton *>(widget)->text()
                                 : widget->property("text").toString();
        QTextLayout layout(text, widget->font());
        layout.beginLayout();
        while (layout.createLine().isValid()) { }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            families << run.rawFont().familyName();
    }
    for (const QString &family : std::as_const(families))
        std::printf("%s\n", qPrintable(family));
    return 0;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chineseAndJapaneseFonts_data();
    void chineseAndJapaneseFonts();
};

void TestFonts::chineseAndJapaneseFonts_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("locale"); // LANG
    QTest::addColumn<QString>("family"); // Noto CJK's, from fonts-noto-cjk

    QTest::newRow("Chinese under LANG=en_US") << "zh_CN"
                                              << "en_US.UTF-8"
                                              << "Noto Sans CJK SC";
    QTest::newRow("Chinese under LANG=ja_JP") << "zh_CN"
                                              << "ja_JP.UTF-8"
                                              << "Noto Sans CJK SC";
    QTest::newRow("Chinese under LANG=zh_CN") << "zh_CN"
                                              << "zh_CN.UTF-8"
                                              << "Noto Sans CJK SC";
    QTest::newRow("Japanese under LANG=zh_CN") << "ja"
                                               << "zh_CN.UTF-8"
                                               << "Noto Sans CJK JP";
    QTest::newRow("Japanese under LANG=en_US") << "ja"
                                               << "en_US.UTF-8"
                                               << "Noto Sans CJK JP";
}

void TestFonts::chineseAndJapaneseFonts()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, family);
    if (!QFontDatabase::families().contains(family)) {
        const char *why = "no Noto CJK fonts (install-deps --test installs them)";
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL(why);
        QSKIP(why);
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : { "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "FC_LANG" })
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), locale);
    startChild(child, QStringLiteral("fonts"), environment);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList drawn =
        QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Latin digits and punctuation may come from Arial's face; every CJK glyph from the
    // language's own font.
    QVERIFY2(drawn.contains(family), qPrintable(drawn.join(QStringLiteral(", "))));
    for (const QString &other : drawn)
        QVERIFY2(!other.startsWith(QLatin1String("Noto Sans CJK")) || other == family,
                 qPrintable(drawn.join(QStringLiteral(", "))));
}

int main(int argc, char *argv[])
{
    if (!childScenario().isEmpty())
        return drawnFamilies(argc, argv);
    QApplication app(argc, argv);
    TestFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fonts.moc"
