// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

namespace Startup {

// What must come before any thread starts: enough free file descriptors and stack (or one
// line and status 1), a UTF-8 locale, the title bar GNOME users expect, sound libraries that
// keep quiet, a scale factor Qt can use, and a display, compositor and bus that answer,
// probed in time.
void prepareEnvironment();

} // namespace Startup
