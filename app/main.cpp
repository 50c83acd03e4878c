// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"
#include "app/environment.h"
#include "app/exit.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/probe.h"
#include "app/signals.h"
#include "base/config.h"
#include "desktop/notifications.h"
#include "desktop/sleep_inhibitor.h"
#include "desktop/x11_window.h"

#include <QApplication>
#include <QDeadlineTimer>

#include <vector>

int main(int argc, char *argv[])
{
    Language::load();
    Startup::chooseFontLanguage();
    if (const std::optional<int> status = Startup::handleCommandLine(argc, argv))
        return *status;
    Startup::prepareEnvironment();

    // Only the program's name reaches Qt, and the platform where start-up chose X: Qt's own
    // options (-reverse, -qwindowtitle, -style ...) must not change the window. The
    // environment still works as for any Qt program.
    QList<QByteArray> qtArguments = Probe::platformArguments();
    std::vector<char *> qtArgv { argv[0] };
    for (QByteArray &argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgv.size() - 1);
    Startup::PlatformGuard guard(argv);
    QApplication app(qtArgc, qtArgv.data());
    // Qt's platform has taken, and cleared, the variables it takes: from here start-up
    // changes none while fontconfig reads them.
    Startup::readFontsAhead();
    guard.platformStarted();
    Language::install();

    QApplication::setApplicationName(QStringLiteral("Tockaloo"));
    QApplication::setApplicationVersion(QStringLiteral(TOCKALOO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOCKALOO_APP_ID));

    int status = 0;
    {
        Form1 window;
        // Before the window shows, once its controls have been made beside the font reading.
        Startup::checkFonts();
        X11Window::quitWhenDestroyedFromOutside(window);
        Startup::closeOnSignals(window);
        window.show();
        guard.started(window);
        X11Window::nameDesktopFile(window);
        status = QApplication::exec();
        Startup::restoreDefaultSignals();
    }
    // Every notification withdrawn and every inhibit released, also those whose reply the
    // desktop still owes, all within the one bound.
    QDeadlineTimer settled(1000);
    Notifications::instance().settle(int(settled.remainingTime()));
    SleepInhibitor::settle(int(settled.remainingTime()));
    Startup::flushSessionBus();
    return Startup::leave(status);
}
