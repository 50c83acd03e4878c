// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

// Takes the README's picture of the real window, offscreen, in the middle of a countdown.
//
//   tockaloo-screenshot OUTPUT.png
//
// The build's "screenshot" target writes assets/screenshot.png. The window is in the language
// the environment asks for, as the program's is: LANGUAGE=de tockaloo-screenshot de.png.

#include "app/language.h"
#include "app/main_window.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Language::load();
    QApplication app(argc, argv);
    Language::install();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }

    Form1 window;
    window.show();
    auto *slider = window.findChild<QSlider *>(QStringLiteral("Slider1"));
    for (int i = 0; i < 45; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    for (int i = 0; i < 3; ++i)
        window.countdown().tick(); // 42 seconds left
    QApplication::processEvents();

    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
