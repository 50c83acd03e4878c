#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# The end of a countdown as a screen reader hears it (Qt 6.8 and later): the real program
# on a private X server, the accessibility bus of at-spi2-core on a private session bus with
# a screen reader marked as running, and libatspi listening for announcements. One "Time is
# up" at the end of a one-second countdown, and nothing for its ticks.
#   atspi_announcement.sh TOCKALOO_BINARY
set -euo pipefail
binary=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/require_tools.sh"
source "$here/../support/private_x.sh"
launcher=/usr/libexec/at-spi-bus-launcher
settings=/usr/libexec/dconf-service
require_tools Xvfb xdotool dbus-daemon dbus-send python3 "$launcher" "$settings"
python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || missing "libatspi's Python binding"

tmp=$(mktemp -d)
trap 'clean_up_private_x "$tmp"' EXIT

mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime
bus=$(dbus-daemon --config-file="$here/../support/private-bus.conf" --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
private_x_children+=("${bus##*$'\n'}")
# The launcher keeps "screen reader enabled" in the desktop's settings, which dconf's service
# holds: started here, since the private bus activates nothing.
"$settings" >"$tmp/settings.log" 2>&1 &
private_x_children+=("$!")
"$launcher" --launch-immediately >"$tmp/launcher.log" 2>&1 &
private_x_children+=("$!")
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
# As a screen reader does when it starts: the desktop's applications then talk to the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    variant:boolean:true >/dev/null || fail "no accessibility bus"

python3 "$here/atspi_listener.py" 30 >"$tmp/heard" 2>"$tmp/listener.log" &
private_x_children+=("$!")
for _ in $(seq 200); do
    grep -q '^listening' "$tmp/heard" && break
    sleep 0.05
done
grep -q '^listening' "$tmp/heard" || fail "the listener did not start: $(cat "$tmp/listener.log")"

start_private_x "$tmp" 1024x768x24 || fail "no private X server"
QT_QPA_PLATFORM=xcb "$binary" >"$tmp/program.log" 2>&1 &
app=$!
private_x_children+=("$app")
window=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Tockaloo$' | head -1)
[[ -n $window ]] || fail "no window mapped"
# One second: the dial, Tab to the slider, Right; then Start.
xdotool mousemove --window "$window" 120 130 click 1
xdotool key --clearmodifiers Tab Right
xdotool mousemove --window "$window" 64 296 click 1
# The end, and two more seconds in which nothing more may come; a busy machine is slower.
for _ in $(seq 100); do
    grep -q '^announcement' "$tmp/heard" && break
    sleep 0.1
done
sleep 2
heard=$(grep '^announcement' "$tmp/heard" || true)
[[ $heard == "announcement Time is up" ]] || fail "heard: '${heard:-nothing}'; listener: $(cat "$tmp/listener.log"); program: $(cat "$tmp/program.log"); launcher: $(cat "$tmp/launcher.log")"
kill "$app"
wait "$app" || fail "the program ended with status $?: $(cat "$tmp/program.log")"
echo "one announcement, \"Time is up\""
