// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Writes the translations of the desktop entry's and the metainfo's texts into them, from the
// program's own .ts catalogues, so every language lives in one file per language. (gettext's
// msgfmt does this from .po files; the catalogues here are Qt's.)
//   tockaloo-merge-translations desktop|metainfo TEMPLATE OUTPUT CATALOGUE.ts...
// A text of the template that no catalogue holds stops the build: lupdate has not seen it.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

struct Catalogue
{
    QString language; // "de", "pt_BR"
    // A source missing here has no usable translation in this language, and the merge then writes
    // nothing for it.
    QHash<QString, QString> translations; // source to translation, finished ones
};

struct Catalogues
{
    QList<Catalogue> languages; // sorted by language
    // Kept apart from the translations to tell a text still waiting for a translator, which is
    // fine, from one that was never extracted, which stops the build.
    QSet<QString> known; // every source of the context, translated or not
};

// Ends the process with status 1, so callers need no return after it and the build step fails.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "tockaloo-merge-translations: %s\n", qUtf8Printable(message));
    std::exit(1);
}

// Reads each file as a stream. The context name stays in force for all messages after it, while
// source and translation are collected on the way and judged when their message element ends.
Catalogues readCatalogues(const QStringList &files, const QString &context)
{
    Catalogues result;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(path));
        QXmlStreamReader xml(&file);
        Catalogue catalogue;
        QString contextName, source, translation;
        bool finished = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == u"TS")
                    catalogue.language =
                        xml.attributes().value(QLatin1String("language")).toString();
                else if (name == u"name")
                    contextName = xml.readElementText();
                else if (name == u"source")
                    source = xml.readElementText();
                else if (name == u"translation") {
                    // A finished translation has no type attribute; an unfinished one does. It
                    // must be read first, because readElementText() moves the reader on to the end
                    // tag.
                    finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                    // Plural messages hold their forms in child elements, which readElementText()
                    // would otherwise report as an error, even in contexts not wanted here.
                    translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            } else if (xml.isEndElement() && xml.name() == u"message" && contextName == context) {
                // Recorded before the translation is looked at, and for the English catalogue too,
                // although that one is left out of the languages below.
                result.known.insert(source);
                if (finished && !translation.isEmpty())
                    catalogue.translations.insert(source, translation);
            }
        }
        // atEnd() is also true after a parse error, so leaving the loop does not prove that the
        // file was read whole.
        if (xml.hasError())
            fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
        // English holds plural forms only; its desktop texts are the template's own.
        if (catalogue.language != u"en")
            result.languages << catalogue;
    }
    // Makes the output independent of the order in which the catalogues are named on the command
    // line.
    std::sort(result.languages.begin(), result.languages.end(),
              [](const Catalogue &a, const Catalogue &b) { return a.language < b.language; });
    return result;
}

// The comparison is exact, spaces included, but it is enough that one catalogue holds the text.
void checkKnown(const Catalogues &catalogues, const QString &text)
{
    if (!catalogues.known.contains(text))
        fail(QStringLiteral("'%1' is in no catalogue: add it to data/desktop_texts.cpp and run "
                            "the update_translations target")
                 .arg(text));
}

// Copies every line and puts the translations straight after the one they belong to: Comment=X,
// with Y in the "de" catalogue, is followed by Comment[de]=Y. A key that already has a language in
// brackets is not in the list and is only copied.
QByteArray mergeDesktopEntry(const QByteArray &entry, const Catalogues &catalogues)
{
    static const QStringList translatable = { QStringLiteral("Name"), QStringLiteral("GenericName"),
                                              QStringLiteral("Comment"),
                                              QStringLiteral("Keywords") };
    QByteArray result;
    for (const QByteArray &line : entry.split('\n')) {
        result += line + '\n';
        // Only the first equals sign divides key from value, so a value may contain more of them.
        // Without one the result is -1, as for blank lines and group headers, and the line is just
        // copied.
        const qsizetype equals = line.indexOf('=');
        const QString key = QString::fromUtf8(line.left(equals));
        if (equals < 0 || !translatable.contains(key))
            continue;
        const QString text = QString::fromUtf8(line.mid(equals + 1));
        checkKnown(catalogues, text);
        for (const Catalogue &catalogue : catalogues.languages)
            if (const auto found = catalogue.translations.constFind(text);
                found != catalogue.translations.cend())
                result +=
                    QStringLiteral("%1[%2]=%3\n").arg(key, catalogue.language, *found).toUtf8();
    }
    // The loop ends every piece with a newline, including the last: "a\nb\n" splits into "a", "b"
    // and an empty piece and comes out with one newline too many.
    result.chop(1);
    return result;
}

// The AppStream elements whose text is translated, by where they stand.
bool isTranslatable(const QStringList &path)
{
    // The path ends with the element itself, so a size of 2 means a direct child of the root. A
    // name nested deeper is not translated.
    const QString element = path.last();
    if (path.size() == 2)
        return element == u"name" || element == u"summary";
    // Has to precede the test below, since release notes also have paragraphs inside a
    // description.
    if (path.contains(QStringLiteral("releases")))
        return false;
    return element == u"caption"
           || ((element == u"p" || element == u"li")
               && path.contains(QStringLiteral("description")));
}

// Copies the template token by token. A translatable element is instead read whole, written back,
// and followed by one sibling for each language that has a translation.
QByteArray mergeMetainfo(const QByteArray &metainfo, const Catalogues &catalogues)
{
    QXmlStreamReader reader(metainfo);
    QByteArray result;
    QXmlStreamWriter writer(&result);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    // The elements now open, outermost first: pushed at a start tag, popped at its end tag.
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::StartElement: {
            path << reader.name().toString();
            // Taken now because readElementText() below moves the reader past this start tag.
            const QXmlStreamAttributes attributes = reader.attributes();
            if (!isTranslatable(path)) {
                writer.writeStartElement(reader.name().toString());
                writer.writeAttributes(attributes);
                break;
            }
            // readElementText() consumes the end tag as well, so the EndElement case never sees it
            // and the path must be shortened here.
            const QString element = path.takeLast();
            // Line breaks and indentation inside the template's text shrink to single spaces, so a
            // wrapped paragraph matches its one-line source in the catalogue.
            const QString text = reader.readElementText().simplified();
            checkKnown(catalogues, text);
            writer.writeStartElement(element);
            writer.writeAttributes(attributes);
            writer.writeCharacters(text);
            writer.writeEndElement();
            for (const Catalogue &catalogue : catalogues.languages) {
                const auto found = catalogue.translations.constFind(text);
                if (found == catalogue.translations.cend())
                    continue;
                writer.writeStartElement(element);
                // The xml prefix is predefined in XML and needs no namespace declaration.
                writer.writeAttribute(QStringLiteral("xml:lang"), catalogue.language);
                writer.writeCharacters(*found);
                writer.writeEndElement();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            path.removeLast();
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // The writer does its own indenting, so the template's white space between elements is
            // dropped.
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // Checked before anything is returned, so a malformed template never reaches the output file.
    if (reader.hasError())
        fail(reader.errorString());
    writer.writeEndDocument();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Five counts the program's name, the mode, the template, the output and at least one
    // catalogue. The size is tested first, so arguments[1] exists when it is read.
    if (arguments.size() < 5 || (arguments[1] != u"desktop" && arguments[1] != u"metainfo"))
        fail(QStringLiteral("usage: tockaloo-merge-translations desktop|metainfo TEMPLATE OUTPUT "
                            "CATALOGUE.ts..."));
    const bool desktop = arguments[1] == u"desktop";
    QFile input(arguments[2]);
    if (!input.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(arguments[2]));
    const Catalogues catalogues = readCatalogues(
        arguments.mid(4), desktop ? QStringLiteral("DesktopEntry") : QStringLiteral("Metainfo"));
    const QByteArray merged = desktop ? mergeDesktopEntry(input.readAll(), catalogues)
                                      : mergeMetainfo(input.readAll(), catalogues);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an earlier output as it was.
    QSaveFile output(arguments[3]);
    if (!output.open(QIODevice::WriteOnly) || output.write(merged) != merged.size()
        || !output.commit())
        fail(QStringLiteral("cannot write %1").arg(arguments[3]));
    return 0;
}
