#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# The window in the user's language as a screen reader finds it: the real program on a
# private X server with the accessibility bus of at-spi2-core, read through libatspi. English
# (whatever the locale says, LANGUAGE=en first), German and Japanese; the slider's set time
# in words after keys in both modes, as its description and no value text (a screen reader
# would say both); the dial's run time; and no mark "V".
#   atspi_language.sh TOCKALOO_BINARY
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
start_private_x "$tmp" 1024x768x24 || fail "no private X server"

app=""
# start LANGUAGE LANG: the program, its window mapped
start() {
    LANGUAGE=$1 LANG=$2 QT_QPA_PLATFORM=xcb "$binary" >"$tmp/program.log" 2>&1 &
    app=$!
    private_x_children+=("$app")
    window=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Tockaloo$' | head -1)
    [[ -n $window ]] || fail "no window mapped"
}
# seen LINE...: each line is in the window's tree, read again until it is (up to 10 s)
seen() {
    local line
    for _ in $(seq 50); do
        atspi_python "$here/atspi_tree.py" "$app" >"$tmp/tree" 2>"$tmp/tree.log" || true
        for line in "$@"; do
            grep -qxF -- "$line" "$tmp/tree" || continue 2
        done
        return 0
    done
    fail "not seen: $line; the tree: $(cat "$tmp/tree" "$tmp/tree.log"); program: $(cat "$tmp/program.log")"
}
# unseen PATTERN: no line of the tree last read matches
unseen() {
    ! grep -qE -- "$1" "$tmp/tree" || fail "seen: $(grep -E -- "$1" "$tmp/tree")"
}
stop() {
    kill "$app"
    wait "$app" || fail "the program ended with status $?: $(cat "$tmp/program.log")"
    [[ ! -s $tmp/program.log ]] || fail "the program said: $(cat "$tmp/program.log")"
}
# keys KEY...: to the slider, which Tab reaches from the dial
slider_keys() {
    xdotool mousemove --window "$window" 120 130 click 1
    xdotool key --clearmodifiers Tab "$@"
}
mode_button() {
    xdotool mousemove --window "$window" 324 216 click 1
}

# A German desktop whose user put English first.
start en de_DE.UTF-8
seen "button|Start||" "button|Reset||" "label|Run Time||" "label|Set Time||" \
    "button|Seconds||"
slider_keys Right Right Right Right Right Right Right Right Right Right
seen "slider|Set time|10 seconds|" "filler|Dial|10 seconds left|"
unseen '^label\|V\|'
unseen '^slider\|.*\|[^|]+$'
mode_button
mapfile -t ninety < <(printf 'Right\n%.0s' $(seq 90))
slider_keys Home "${ninety[@]}"
seen "button|Minutes||" "slider|Set time|1 minute 30 seconds|" \
    "filler|Dial|1 minute 30 seconds left|"
stop

start de de_DE.UTF-8
seen "button|Start||" "button|Reset||" "label|Restzeit||" "label|Eingestellt||" \
    "button|Sekunden||"
slider_keys Right Right Right Right Right Right Right Right Right Right
seen "slider|Zeit einstellen|10 Sekunden|" "filler|Zifferblatt|Noch 10 Sekunden|"
stop

start "" ja_JP.UTF-8
seen "button|開始||" "button|再設定||" "label|残り時間||" "button|秒||"
mode_button
slider_keys Home Right Right
seen "button|分||" "slider|時間の設定|2秒|"
stop
echo "English, German and Japanese seen over AT-SPI; the slider speaks the set time"
