// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"
#include "app/environment.h"
#include "app/exit.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/signals.h"
#include "base/config.h"
#include "desktop/notifications.h"
#include "desktop/x11_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Language::load();
    Startup::chooseFontLanguage();
    if (const std::optional<int> status = Startup::handleCommandLine(argc, argv))
        return *status;
    Startup::prepareEnvironment();

    // Only the program's name reaches Qt: its own options (-reverse, -qwindowtitle, -style,
    // -platform ...) must not change the window. The environment still works as for any
    // Qt program.
    int qtArgc = 1;
    char *qtArgv[] = { argv[0], nullptr };
    Startup::PlatformGuard guard;
    QApplication app(qtArgc, qtArgv);
    guard.started();
    Language::install();

    QApplication::setApplicationName(QStringLiteral("Tockaloo"));
    QApplication::setApplicationVersion(QStringLiteral(TOCKALOO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOCKALOO_APP_ID));
    Startup::checkFonts();

    int status = 0;
    {
        Form1 window;
        X11Window::quitWhenDestroyedFromOutside(window);
        Startup::closeOnSignals(window);
        window.show();
        X11Window::nameDesktopFile(window);
        status = QApplication::exec();
        Startup::restoreDefaultSignals();
    }
    // Every notification withdrawn, also one whose id the server still owes.
    Notifications::instance().settle(1000);
    Startup::flushSessionBus();
    return Startup::leave(status);
}
