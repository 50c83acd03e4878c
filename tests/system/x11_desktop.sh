#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# The real program on a real X server with a window manager (Xvfb and openbox) and a private
# session bus: the window destroyed by another client, start-up with no session bus, the
# program without its sound module, the window's desktop file and actions, and the signal
# outside the window at the end of a countdown.
#   x11_desktop.sh TOCKALOO_BINARY
set -euo pipefail
binary=$1
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/require_tools.sh"
source "$here/../support/private_x.sh"
require_tools Xvfb openbox xdotool xprop xwininfo wmctrl xmessage dbus-daemon dbus-monitor setpriv \
    dunst dunstctl

tmp=$(mktemp -d)
chmod 755 "$tmp"
trap 'clean_up_private_x "$tmp"' EXIT
now_ms() { date +%s%3N; }

start_private_x "$tmp" 1024x768x24 --wm || fail "no private X server"

# The id of the mapped Tockaloo window of the process, once there is one.
# Generous: a sanitizer build on two busy cores takes seconds to start.
window_of() {
    local id deadline=$((SECONDS + 30))
    while ((SECONDS < deadline)); do
        id=$(xdotool search --onlyvisible --pid "$1" --name '^Tockaloo$' 2>/dev/null | head -1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.02
    done
    return 1
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Places in the window: the dial, Reset and Start.
dial=(120 130)
reset=(204 296)
start=(64 296)

# Starts PROGRAM with its output to FILE and, once its window maps, a countdown of the set
# time; app and id are then the program's pid and its window.
start_counting() {
    "$1" >"$2" 2>&1 &
    app=$!
    private_x_children+=("$app")
    id=$(window_of "$app") || fail "no window mapped"
    click "$id" "${reset[@]}"
    click "$id" "${start[@]}"
}

echo "- the window destroyed by another client during a countdown"
start_counting "$binary" "$tmp/destroyed.out"
sleep 0.3
xdotool windowclose "$id"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.02; done
kill -0 "$app" 2>/dev/null && fail "the program lives on without its window"
status=0
wait "$app" || status=$?
((status == 0)) || fail "exit status $status after the window was destroyed"

echo "- start-up with no session bus, as a normal user"
as_user=()
if ((EUID == 0)); then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
started=$(now_ms)
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR HOME="$tmp" "${as_user[@]}" "$binary" \
    >"$tmp/nobus.out" 2>&1 &
app=$!
private_x_children+=("$app")
id=$(window_of "$app") || fail "no window mapped"
mapped=$(($(now_ms) - started))
# Well under the 3 s a bus autolaunch would take.
((mapped < 2500)) || fail "the window took $mapped ms to map"
kill "$app"
echo "  mapped after $mapped ms"

echo "- a broken installation: the program without its sound module"
mkdir "$tmp/moved"
cp "$binary" "$tmp/moved/tockaloo"
start_counting "$tmp/moved/tockaloo" "$tmp/moved.out"
# The module is looked for at the first Start: one line, and the program counts on.
for _ in $(seq 250); do [[ -s $tmp/moved.out ]] && break; sleep 0.02; done
sleep 0.2
kill -0 "$app" 2>/dev/null || fail "the program ended without its sound module"
kill "$app"
wait "$app" || true
grep -q "^tockaloo: warning: the sound module cannot be loaded (.*); the bell is the windowing system's$" \
    "$tmp/moved.out" && (($(wc -l <"$tmp/moved.out") == 1)) \
    || fail "without its sound module the program said: $(cat "$tmp/moved.out")"

echo "- the end of a countdown with the window away, and with it active"
# The window manager's view is read from here on: a fresh server and openbox, whatever the
# windows destroyed and killed above left behind.
stop_private_x
start_private_x "$tmp" 1024x768x24 --wm || fail "no private X server"
bus=$(dbus-daemon --config-file="$here/../support/private-bus.conf" --fork --print-address=1 --print-pid=1)
address=$(head -1 <<<"$bus")
private_x_children+=("$(tail -1 <<<"$bus")")
export DBUS_SESSION_BUS_ADDRESS=$address
dbus-monitor "interface='org.freedesktop.Notifications'" \
    "interface='com.canonical.Unity.LauncherEntry'" >"$tmp/monitor" 2>/dev/null &
private_x_children+=("$!")
# A real notification server, as window-manager sessions have.
dunst >"$tmp/dunst.log" 2>&1 &
private_x_children+=("$!")
for _ in $(seq 100); do
    dunstctl is-paused >/dev/null 2>&1 && break
    sleep 0.05
done
# Whether the launcher got an Update of ours with that property, e.g. '"urgent" true'.
launcher_saw() {
    local name=${1% *} value=${1##* }
    awk '/^[^ ]/ { if (m) print m; m = $0; next } { m = m " " $0 } END { if (m) print m }' \
        "$tmp/monitor" | tr -s ' ' | grep 'member=Update' \
        | grep 'string "application://org.tockaloo.Tockaloo.desktop"' \
        | grep -q "string $name variant boolean $value"
}
"$binary" >"$tmp/attention.out" 2>&1 &
app=$!
private_x_children+=("$app")
id=$(window_of "$app") || fail "no window mapped"
private_wm_running || fail "openbox ended: $(cat "$tmp/openbox.log")"
# The window names its desktop file, as KWin and GNOME look for it, and offers no maximize.
for property in _GTK_APPLICATION_ID _KDE_NET_WM_DESKTOP_FILE; do
    value=$(xprop -id "$id" "$property")
    [[ $value == *'= "org.tockaloo.Tockaloo"' ]] || fail "$property: $value"
done
# openbox may set its allowed actions just after the window shows.
for _ in $(seq 100); do
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_CLOSE* ]] && break
    sleep 0.05
done
[[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "allowed actions: $actions"
[[ $actions == *MAXIMIZE* ]] && fail "maximize offered: $actions"
# Asked anyway (openbox offers full screen to every window): the window keeps its size.
wmctrl -i -r "$id" -b add,fullscreen
wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
sleep 0.5
state=$(xprop -id "$id" _NET_WM_STATE)
[[ $state == *FULLSCREEN* || $state == *MAXIMIZED* ]] && fail "the window changed: $state"
geometry=$(xwininfo -id "$id")
grep -q 'Width: 424' <<<"$geometry" && grep -q 'Height: 359' <<<"$geometry" \
    || fail "the window changed its size: $geometry"
# One second: the dial, Tab to the slider, Right; then Start.
click "$id" "${dial[@]}"
xdotool key --clearmodifiers Tab Right
click "$id" "${start[@]}"
xmessage -name away "another window" &
private_x_children+=("$!")
other=""
for _ in $(seq 100); do
    other=$(xdotool search --onlyvisible --classname away 2>/dev/null | head -1 || true)
    [[ -n $other ]] && break
    sleep 0.02
done
[[ -n $other ]] || fail "the other window did not map"
xdotool windowactivate "$other"
# The one-second countdown ends; a busy machine may take longer.
for _ in $(seq 50); do
    xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION && break
    sleep 0.1
done
xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION \
    || fail "the window did not ask for attention: $(xprop -id "$id" _NET_WM_STATE)"
sleep 0.3
notified=$(grep -c 'member=Notify' "$tmp/monitor" || true)
((notified == 1)) || fail "$notified notifications at the end, not 1"
# The launcher showed the progress, hid it at the end and marks the icon urgent.
for property in '"progress-visible" true' '"progress-visible" false' '"urgent" true'; do
    launcher_saw "$property" || fail "no launcher update $property: $(cat "$tmp/monitor")"
done

# The notification clicked (its default action) brings the window back, active.
(($(dunstctl count displayed) == 1)) || fail "dunst shows $(dunstctl count displayed) notifications"
dunstctl action 0
for _ in $(seq 50); do
    [[ $(xdotool getactivewindow) == "$id" ]] && break
    sleep 0.1
done
[[ $(xdotool getactivewindow) == "$id" ]] || fail "the notification did not bring the window back"
sleep 0.5
(($(dunstctl count displayed) == 0)) || fail "the notification is still shown"
xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION \
    && fail "the window still asks for attention once active"
launcher_saw '"urgent" false' || fail "the launcher icon stays urgent once active"

click "$id" "${reset[@]}"
click "$id" "${start[@]}"
sleep 1.5
notified=$(grep -c 'member=Notify' "$tmp/monitor" || true)
((notified == 1)) || fail "a notification went out with the window active"
kill "$app"
echo "all cases passed"
