// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#include "app/environment.h"

#include "app/language.h"
#include "app/messages.h"
#include "app/probe.h"
#include "sound/bell.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QString>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <langinfo.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace Startup {

namespace {

// Qt's platforms, the bus, the sound server and the probes each take a few descriptors.
constexpr rlim_t MinimumFreeFiles = 32;
constexpr rlim_t WantedFreeFiles = 64;
// Below this the program crashes before its window; its threads get stacks of this size too.
constexpr rlim_t MinimumStack = 256 * 1024;
constexpr double MinimumScaleFactor = 0.25;
constexpr double MaximumScaleFactor = 8;

[[noreturn]] void failStartUp(const QString &line)
{
    printLine(line);
    std::fflush(stderr);
    _exit(1);
}

rlim_t openDescriptors()
{
    rlim_t open = 0;
    if (DIR *folder = opendir("/proc/self/fd")) {
        while (const dirent *entry = readdir(folder))
            if (entry->d_name[0] != '.')
                ++open;
        closedir(folder);
        return open - 1; // the folder's own
    }
    return 3;
}

// Short of file descriptors, Qt's platforms can wait for ever on a reply that never comes,
// or fail and blame the display. What was inherited counts against the limit too.
void ensureFileDescriptors()
{
    rlimit files {};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return;
    const rlim_t open = openDescriptors();
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < open + WantedFreeFiles) {
        files.rlim_cur = files.rlim_max == RLIM_INFINITY
                             ? open + WantedFreeFiles
                             : std::min<rlim_t>(files.rlim_max, open + WantedFreeFiles);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < open + MinimumFreeFiles)
        failStartUp(Language::translate("Startup", "too few free file descriptors (%1 of ulimit -n "
                                                   "%2): at least %3 needed")
                        .arg(files.rlim_cur > open ? files.rlim_cur - open : 0)
                        .arg(files.rlim_cur)
                        .arg(MinimumFreeFiles));
}

void ensureStack()
{
    rlimit stack {};
    if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
        && stack.rlim_cur < MinimumStack)
        failStartUp(Language::translate("Startup",
                                        "the stack is too small (ulimit -s %1): at least %2 needed")
                        .arg(stack.rlim_cur / 1024)
                        .arg(MinimumStack / 1024));
}

// Qt switches a locale that is not UTF-8 (no LANG at all, LANG=C) to C.UTF-8 itself, and
// says so in four lines. Done here first, quietly; the language of messages stays.
void ensureUtf8Locale()
{
    if (!std::setlocale(LC_ALL, "")) {
        // A locale this system does not have (LANG=xx_YY.UTF-8, a container without its
        // locales): the C library then keeps every category at C. Said in UTF-8, quietly;
        // the language was chosen from the variables already.
        setenv("LC_ALL", "C.UTF-8", 1);
        std::setlocale(LC_ALL, "");
        return;
    }
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    if (const char *all = std::getenv("LC_ALL"); all && *all) {
        const std::string value = all;
        for (const char *category :
             { "LC_MESSAGES", "LC_COLLATE", "LC_NUMERIC", "LC_TIME", "LC_MONETARY" })
            setenv(category, value.c_str(), 0);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}

// GNOME draws no title bars for Wayland windows; Qt draws its own, and neither of Qt's fits a
// window of one size. Qt 6.4's only one offers a maximize that does nothing. Qt 6.8's adwaita
// takes its buttons from the settings portal's button layout alone, whatever the window's
// size or flags: a layout with maximize gets a maximize that does nothing, and with no portal
// there is no button at all. So on GNOME the program takes Xwayland wherever there is one:
// mutter draws that title bar, after the user's layout, with a close button always and no
// maximize for a window of one size. With no Xwayland, Qt 6.8's adwaita, GNOME's look.
void chooseGnomeTitleBar()
{
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !desktops.contains("gnome"))
        return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString adwaita = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                            + QStringLiteral("/wayland-decoration-client/libadwaita.so");
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION") && QFileInfo::exists(adwaita))
        qputenv("QT_WAYLAND_DECORATION", "adwaita");
#endif
}

} // namespace

void prepareEnvironment()
{
    ensureFileDescriptors();
    ensureStack();
    ensureUtf8Locale();
    chooseGnomeTitleBar();
    Bell::quietSoundLibraries();

    // Qt takes any scale factor and then shows an unmapped 1x1 window, crashes, or makes a
    // window of 32767 pixels. Outside its range the window shows at scale 1.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray value = qgetenv("QT_SCALE_FACTOR");
        bool ok = false;
        const double factor = value.toDouble(&ok);
        if (!ok || !std::isfinite(factor) || factor < MinimumScaleFactor
            || factor > MaximumScaleFactor) {
            //: The range as the user must type it: with a decimal point in every language.
            printLine(Language::translate("Startup", "warning: ignoring QT_SCALE_FACTOR=%1: not a "
                                                     "number from 0.25 to 8")
                          .arg(escaped(QString::fromLocal8Bit(value))));
            qunsetenv("QT_SCALE_FACTOR");
        }
    }

    Probe::checkDisplayAndBus();
}

} // namespace Startup
