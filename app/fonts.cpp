// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/fonts.h"

#include "app/language.h"
#include "app/messages.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QString>

#include <system_error>
#include <thread>

namespace Startup {

namespace {

struct Script
{
    QFontDatabase::WritingSystem writingSystem;
    const char *package; // Debian's, with a font for it
};

// The writing system of a language's texts. Qt tells a language's script, but not which of
// its font database's writing systems that is.
Script scriptOf(const QString &language)
{
    switch (QLocale(language).script()) {
    case QLocale::SimplifiedHanScript:
        return { QFontDatabase::SimplifiedChinese, "fonts-noto-cjk" };
    case QLocale::TraditionalHanScript:
        return { QFontDatabase::TraditionalChinese, "fonts-noto-cjk" };
    case QLocale::JapaneseScript:
        return { QFontDatabase::Japanese, "fonts-noto-cjk" };
    case QLocale::KoreanScript:
        return { QFontDatabase::Korean, "fonts-noto-cjk" };
    case QLocale::CyrillicScript:
        return { QFontDatabase::Cyrillic, "fonts-liberation" };
    default:
        return { QFontDatabase::Latin, "fonts-liberation" };
    }
}

std::jthread &fontReader()
{
    static std::jthread reader;
    return reader;
}

} // namespace

void chooseFontLanguage()
{
    const QString language = Language::current();
    if (language.isEmpty())
        return;
    // Qt draws Han characters in the font of fontconfig's default language, which comes from
    // FC_LANG, else from the locale: a Chinese catalogue under LANG=en_US or ja_JP would be
    // drawn with Japanese glyph forms. The catalogue's language comes first.
    QByteArray languages = language.toLower().replace(u'_', u'-').toLatin1();
    if (const QByteArray given = qgetenv("FC_LANG"); !given.isEmpty())
        languages += ':' + given;
    qputenv("FC_LANG", languages);
}

void readFontsAhead()
{
    // fontconfig's configuration and caches are the longest part of start-up before the
    // window. Qt reads its font database under a lock of its own, on any thread: read
    // beside the bus's start and the window's first controls, the window's first text waits
    // only for what is left of it.
    try {
        fontReader() = std::jthread([] { QFontDatabase::families(); });
    } catch (const std::system_error &) {
        // Then it is read when first asked for.
    }
}

void checkFonts()
{
    if (fontReader().joinable())
        fontReader().join();
    // Asked once the window's controls have read the font database and loaded Arial, for
    // their own texts: it costs no more.
    const Script script = scriptOf(Language::current());
    const char *missing = nullptr;
    if (script.writingSystem != QFontDatabase::Latin
        && QFontDatabase::families(script.writingSystem).isEmpty())
        missing = script.package;
    else if (QFontDatabase::families().isEmpty()
             || !QFontMetrics(QFont(QStringLiteral("Arial"))).inFont(u'0'))
        missing = "fonts-liberation";
    if (missing)
        printLine(Language::translate("Startup",
                                      "warning: no font can draw the window's texts; install the "
                                      "%1 package")
                      .arg(QLatin1String(missing)));
}

} // namespace Startup
