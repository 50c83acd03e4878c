// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Which language the locale variables ask for, as gettext reads them, and which catalogue
// answers.
#include "app/language.h"

#include <QMap>
#include <QTest>

using Variables = QMap<QByteArray, QByteArray>;

// Qt Test pairs each slot with the _data slot of the same name: the _data slot fills a table, and
// the test runs once for each row. The expected lists of requested() have the form that chosen()
// takes as input.
class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requested_data();
    void requested();
    void chosen_data();
    void chosen();
};

void TestLanguage::requested_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("nothing set") << Variables {} << QStringList {};
    QTest::newRow("LANG") << Variables { { "LANG", "de_DE.UTF-8" } }
                          << QStringList { "de_DE", "de" };
    QTest::newRow("LC_MESSAGES over LANG")
        << Variables { { "LANG", "C" }, { "LC_MESSAGES", "ja_JP.UTF-8@latin" } }
        << QStringList { "ja_JP", "ja" };
    QTest::newRow("LC_ALL over both")
        << Variables { { "LANG", "de" }, { "LC_MESSAGES", "fr" }, { "LC_ALL", "pt_BR.UTF-8" } }
        << QStringList { "pt_BR", "pt" };
    // The result is fr_CA, fr, nl: the plain language comes straight after its territory form, so
    // the later fr adds nothing, and de from LANG does not appear.
    QTest::newRow("LANGUAGE first")
        << Variables { { "LANG", "de_DE.UTF-8" }, { "LANGUAGE", "fr_CA:nl:fr" } }
        << QStringList { "fr_CA", "fr", "nl" };
    QTest::newRow("C ignores LANGUAGE")
        << Variables { { "LANG", "C" }, { "LANGUAGE", "de" } } << QStringList {};
    QTest::newRow("no locale ignores LANGUAGE")
        << Variables { { "LANGUAGE", "de" } } << QStringList {};
    // Unlike plain C, this locale lets LANGUAGE count, as the next row shows; alone it asks for
    // nothing.
    QTest::newRow("C.UTF-8 alone") << Variables { { "LANG", "C.UTF-8" } } << QStringList {};
    QTest::newRow("C.UTF-8 follows LANGUAGE")
        << Variables { { "LANG", "C.UTF-8" }, { "LANGUAGE", "de" } } << QStringList { "de" };
    QTest::newRow("POSIX ignores LANGUAGE")
        << Variables { { "LC_ALL", "POSIX" }, { "LANGUAGE", "de" } } << QStringList {};
    QTest::newRow("empty entries")
        << Variables { { "LANG", "ru_RU" }, { "LANGUAGE", "::ru::" } } << QStringList { "ru" };
}

void TestLanguage::requested()
{
    // The alias keeps the comma of the QMap type out of the macro's arguments.
    QFETCH(const Variables, variables);
    QFETCH(QStringList, languages);
    // An unset variable comes back from value() as an empty array, so no row touches the real
    // environment.
    QCOMPARE(Language::requested([&](const char *name) { return variables.value(name); }),
             languages);
}

void TestLanguage::chosen_data()
{
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QString>("language");
    QTest::newRow("a catalogue") << QStringList { "de_AT", "de" } << QStringLiteral("de");
    QTest::newRow("with its territory") << QStringList { "pt_BR", "pt" } << QStringLiteral("pt_BR");
    // An empty result means no catalogue: pt_BR has one, but it does not stand in for pt_PT.
    QTest::newRow("another territory") << QStringList { "pt_PT", "pt" } << QString();
    QTest::newRow("the next one") << QStringList { "sv", "ja_JP", "ja" } << QStringLiteral("ja");
    // English ends the search, so the de after it is not taken.
    QTest::newRow("English first") << QStringList { "en_GB", "en", "de" } << QString();
    QTest::newRow("none") << QStringList { "xx" } << QString();
}

void TestLanguage::chosen()
{
    QFETCH(QStringList, requested);
    QFETCH(QString, language);
    QCOMPARE(Language::chosen(requested), language);
    QVERIFY(Language::available().contains(QStringLiteral("zh_CN")));
}

QTEST_GUILESS_MAIN(TestLanguage)

#include "tst_language.moc"
