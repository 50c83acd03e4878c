// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

// The fonts for the language shown: the texts of the catalogue in use are drawn in that
// language's fonts, whatever the locale is, and one line says what to install where no font
// can draw them.
namespace Startup {

// Before the application exists, once the catalogue is chosen: fontconfig's language is
// the catalogue's.
void chooseFontLanguage();

// Once the application exists: the font database is read on a thread of its own, beside the
// rest of start-up.
void readFontsAhead();

// Once the window's controls exist, before it shows: one warning line, naming the package to
// install, when no font can draw the window's texts.
void checkFonts();

} // namespace Startup
