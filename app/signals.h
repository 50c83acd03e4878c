// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace Startup {

// SIGTERM, SIGINT and SIGHUP close the window, as the user closing it does: no beep, the
// notification withdrawn, the inhibitor released, the launcher cleared, status 0. The
// handler only writes a byte to a pipe the event loop watches.
void closeOnSignals(QWidget &window);

// Once the event loop has ended: SIGTERM, SIGINT and SIGHUP have their default effect again,
// so a second one ends the program at once during the waits at exit.
void restoreDefaultSignals();

} // namespace Startup
