#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Runs one test in a world of its own, whatever desktop the developer runs the suite on: a
# fresh home, XDG folders and runtime folder, no session bus (a test starts its own), and
# none of the desktop's display or sound server. The locale is left as it is, but the
# program's texts are English in any of them (English first in LANGUAGE): the tests of other
# languages ask for them.
#   hermetic.sh FOLDER COMMAND...   FOLDER is emptied first and left for a look afterwards
set -euo pipefail
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder/home" "$folder/config" "$folder/cache" "$folder/data" "$folder/state"
mkdir -m 700 "$folder/runtime"
export HOME=$folder/home XDG_CONFIG_HOME=$folder/config XDG_CACHE_HOME=$folder/cache \
    XDG_DATA_HOME=$folder/data XDG_STATE_HOME=$folder/state XDG_RUNTIME_DIR=$folder/runtime
# Fails at once, as the program's own address for no bus: nothing is autolaunched.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY PULSE_SERVER PULSE_COOKIE PULSE_RUNTIME_PATH \
    XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION SESSION_MANAGER \
    AT_SPI_BUS_ADDRESS QT_QPA_PLATFORMTHEME
export LANGUAGE=en
exec "$@"
