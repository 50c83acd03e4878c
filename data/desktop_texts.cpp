// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Not compiled: the texts of the desktop entry and the metainfo, for lupdate to put into the
// catalogues. tockaloo-merge-translations writes their translations into the installed
// files, and stops the build when a template's text is missing here.
#include <QtGlobal>

static const char *const desktopEntry[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Tockaloo"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Countdown Timer"),
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Count down a time of up to an hour and ring the bell at zero"),
    //: Search words, each ending in a semicolon; keep the English ones too if they help.
    QT_TRANSLATE_NOOP("DesktopEntry", "timer;countdown;kitchen;alarm;"),
};

static const char *const metainfo[] = {
    QT_TRANSLATE_NOOP("Metainfo", "Tockaloo"),
    QT_TRANSLATE_NOOP("Metainfo", "Count down a time and ring the bell at zero"),
    QT_TRANSLATE_NOOP("Metainfo",
                      "Tockaloo is a small countdown timer. Set a time of up to sixty seconds, "
                      "or up to sixty minutes, with the slider and press Start. A dial turns as "
                      "the time runs down, so the number under its mark is the time left, and at "
                      "zero Tockaloo rings the desktop's bell once."),
    QT_TRANSLATE_NOOP("Metainfo",
                      "Stop pauses a countdown and Start resumes it; Reset loads the set time "
                      "again. Everything can be done with the keyboard: each arrow key press on "
                      "the slider is exactly one second."),
    QT_TRANSLATE_NOOP("Metainfo", "A countdown of 42 seconds"),
};
