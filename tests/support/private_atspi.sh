#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Sourced after private_x.sh and require_tools.sh: the accessibility bus of at-spi2-core on a
# private session bus, with a screen reader marked as running, as a desktop has it.
#   start_private_atspi FOLDER   exports XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS; what
#                                it starts is in private_x_children, for clean_up_private_x
atspi_launcher=/usr/libexec/at-spi-bus-launcher
atspi_settings=/usr/libexec/dconf-service
# Debian's own Python, which has libatspi's binding (not one of a Python version manager's).
atspi_python_binary=/usr/bin/python3
atspi_python() {
    "$atspi_python_binary" "$@"
}

require_atspi() {
    require_tools dbus-daemon dbus-send "$atspi_python_binary" "$atspi_launcher" "$atspi_settings"
    atspi_python -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
        || missing "libatspi's Python binding"
}

start_private_atspi() {
    local folder=$1 here bus
    here=$(dirname "${BASH_SOURCE[0]}")
    mkdir -m 700 "$folder/runtime"
    export XDG_RUNTIME_DIR=$folder/runtime
    bus=$(dbus-daemon --config-file="$here/private-bus.conf" --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    private_x_children+=("${bus##*$'\n'}")
    # The launcher keeps "screen reader enabled" in the desktop's settings, which dconf's
    # service holds: started here, since the private bus activates nothing.
    "$atspi_settings" >"$folder/settings.log" 2>&1 &
    private_x_children+=("$!")
    "$atspi_launcher" --launch-immediately >"$folder/launcher.log" 2>&1 &
    private_x_children+=("$!")
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.05
    done
    # As a screen reader does when it starts: the desktop's applications then talk to the bus.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null
}
