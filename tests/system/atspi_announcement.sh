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
source "$here/../support/private_atspi.sh"
require_tools Xvfb xdotool
require_atspi

tmp=$(mktemp -d)
trap 'clean_up_private_x "$tmp"' EXIT
start_private_atspi "$tmp" || fail "no accessibility bus"

atspi_python "$here/atspi_listener.py" 30 >"$tmp/heard" 2>"$tmp/listener.log" &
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
