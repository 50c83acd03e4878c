// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace Language {

namespace {

const QString CataloguePrefix = QStringLiteral(":/i18n/tockaloo_");

struct Catalogues
{
    QTranslator program;
    QTranslator qt;
    bool loaded = false;
    QString language;
};

Catalogues &catalogues()
{
    static Catalogues instance;
    return instance;
}

// "de_DE.UTF-8@euro" is "de_DE": the code set and modifier say nothing of the language.
QString languageOf(const QByteArray &name)
{
    QString language = QString::fromLatin1(name);
    language.truncate(language.indexOf(u'@') < 0 ? language.size() : language.indexOf(u'@'));
    language.truncate(language.indexOf(u'.') < 0 ? language.size() : language.indexOf(u'.'));
    return language;
}

bool isPlain(const QString &language)
{
    return language.isEmpty() || language == u"C" || language == u"POSIX";
}

QString cataloguePath(const QString &language)
{
    return CataloguePrefix + language + QStringLiteral(".qm");
}

// Qt's own catalogue for the language, where Debian's qt6-translations-l10n put it.
void loadQt(QTranslator &translator, const QString &language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString territoryLess = language.section(u'_', 0, 0);
    for (const QString &name : { language, territoryLess })
        if (translator.load(QStringLiteral("qtbase_") + name, folder))
            return;
}

} // namespace

QStringList requested(const std::function<QByteArray(const char *)> &variable)
{
    QByteArray value;
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        value = variable(name);
        if (!value.isEmpty())
            break;
    }
    // As gettext does: the C locale (C, POSIX or none) means the program's own texts,
    // whatever LANGUAGE says. C.UTF-8 is not that locale, and LANGUAGE still counts there.
    if (value.isEmpty() || value == "C" || value == "POSIX")
        return {};
    const QString locale = languageOf(value);
    QStringList names;
    const QByteArray list = variable("LANGUAGE");
    if (list.isEmpty())
        names << locale;
    else
        for (const QByteArray &entry : list.split(':'))
            names << languageOf(entry);

    QStringList result;
    for (const QString &name : std::as_const(names)) {
        if (isPlain(name))
            continue;
        for (const QString &candidate : { name, name.section(u'_', 0, 0) })
            if (!result.contains(candidate))
                result << candidate;
    }
    return result;
}

QString chosen(const QStringList &requested)
{
    for (const QString &language : requested) {
        // English is the program's own language: asked for first, it wins over the rest.
        if (language == u"en" || language.startsWith(u"en_"))
            return {};
        if (QFileInfo::exists(cataloguePath(language)))
            return language;
    }
    return {};
}

void load()
{
    use(chosen(requested([](const char *name) { return qgetenv(name); })));
}

void install()
{
    Catalogues &loaded = catalogues();
    if (!loaded.loaded)
        return;
    QCoreApplication::installTranslator(&loaded.qt);
    QCoreApplication::installTranslator(&loaded.program);
}

bool use(const QString &language)
{
    Catalogues &current = catalogues();
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&current.program);
        QCoreApplication::removeTranslator(&current.qt);
    }
    current.loaded = false;
    current.language.clear();
    // English is the program's own, with a catalogue of its plural forms ("1 second").
    const QString name = language.isEmpty() ? QStringLiteral("en") : language;
    // A catalogue that does not load leaves the program's own texts.
    if (!current.program.load(cataloguePath(name)))
        return false;
    loadQt(current.qt, name);
    current.loaded = true;
    current.language = language;
    if (QCoreApplication::instance())
        install();
    return true;
}

QString translate(const char *context, const char *sourceText)
{
    // The catalogue itself: the application's translators are installed only once it has
    // started, after start-up's messages.
    const Catalogues &current = catalogues();
    QString text;
    if (current.loaded)
        text = current.program.translate(context, sourceText);
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

QString current()
{
    return catalogues().language;
}

QStringList available()
{
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("*.qm") });
    for (const QString &file : files)
        languages << file.section(u'_', 1).chopped(3);
    return languages;
}

} // namespace Language
