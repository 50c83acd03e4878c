// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// The window as an X11 desktop sees it, where Qt leaves something out. Nothing elsewhere.
namespace X11Window {

// Ends the event loop, with status 0, when another client destroys the window.
void quitWhenDestroyedFromOutside(QWidget &window);

// Names the window's desktop file (_GTK_APPLICATION_ID, _KDE_NET_WM_DESKTOP_FILE), which Qt
// does not, so that GNOME and KWin link it to its entry and theme icon. Call once the window
// is shown.
void nameDesktopFile(QWidget &window);

} // namespace X11Window
