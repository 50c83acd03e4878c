// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

// The set-time slider as assistive technology sees it: Qt's slider, whose value is also
// given as text (the "valuetext" attribute screen readers speak in place of the number) on
// Qt 6.8 and later. The text is the slider's accessible description.
namespace SliderAccessible {

// Installs the factory that gives the slider named `objectName` this interface.
void install(const char *objectName);

} // namespace SliderAccessible
