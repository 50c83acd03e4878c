// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

// The window as assistive technology meets it, where Qt's own interfaces would tell a screen
// reader something meaningless:
// - the set-time slider is a slider without a number: its position is in units that change
//   with the mode, so it tells its setting in words, as its description, and no value a
//   screen reader would read out as a number or a percentage;
// - the dial's mark, a picture of a pointer drawn as the letter "V", is left out;
// - events go to the accessibility bus as Qt 6.8 sends them: before 6.8 a change of a name or
//   a description carries the object where AT-SPI wants the new text, and screen readers
//   then say nothing.
namespace Accessibility {

// Installs this for the window named `windowName`, its child `markName` and its slider
// `sliderName`, once for the program.
void install(const char *windowName, const char *markName, const char *sliderName);

// Tells a screen reader `message` at once, wherever the focus is in `window`: Qt 6.8's
// announcement, before it a notification, which screen readers speak when it shows.
void announce(QWidget *window, const QString &message);

} // namespace Accessibility
