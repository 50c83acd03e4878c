// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

namespace Startup {

// Once the window has gone: waits, at most 200 ms, until the session bus has what the
// program sent last (the notification withdrawn, the inhibitor released, the launcher
// cleared), which would otherwise be lost with the connection at exit.
void flushSessionBus();

// What main returns, once the window has gone. Where the bell's worker is still held up in
// the sound system, or the bus probe in Qt's connection to a late bus, the program ends here
// with _exit: static destructors must not run beside them.
int leave(int status);

} // namespace Startup
