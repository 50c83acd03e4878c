// SPDX-FileCopyrightText: 2026 The Tockaloo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

namespace Startup {

// The program's own command line. --help and --version print and give 0; any other argument
// gives a one-line error and 2. Without arguments, nothing: the program goes on.
std::optional<int> handleCommandLine(int argc, char *argv[]);

} // namespace Startup
