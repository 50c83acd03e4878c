// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The user's language, chosen as GNU programs choose it, and the catalogues for it: the
// program's own (embedded) and Qt's (from Debian's qt6-translations-l10n, where installed).
namespace Language {

// The languages asked for, best first, each followed by its fallback ("pt_BR", "pt"): from
// LANGUAGE unless the locale is C or POSIX (C.UTF-8 is not), else from the first of LC_ALL,
// LC_MESSAGES and LANG that is set. Empty for C and POSIX. `variable` reads the environment.
QStringList requested(const std::function<QByteArray(const char *)> &variable);

// The first requested language the program has a catalogue for, or "" for English.
QString chosen(const QStringList &requested);

// Loads the catalogues for the user's language; before the application exists, so that the
// command line and start-up's messages are translated too. A language with no catalogue, or
// a broken one, is English with no message.
void load();
// Hands the catalogues to the application, for tr() in the window; once it exists.
void install();

// The text in the user's language. Unlike QCoreApplication::translate it works before the
// application exists; lupdate reads calls to it as it reads translate().
QString translate(const char *context, const char *sourceText);

// The language of the catalogue in use ("zh_CN"), "" for English.
QString current();

// The languages the program has catalogues for ("de", "pt_BR" ...), for tests and tools.
QStringList available();
// Makes `language` current ("" for English, with its plural forms); false if the program has
// no catalogue for it. load() uses it, and tests switch languages with it.
bool use(const QString &language);

} // namespace Language
