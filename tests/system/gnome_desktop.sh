#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# The real program in a real GNOME Shell session (headless, Wayland, with Xwayland), on a
# private session bus and a private system bus, read through the shell's own Eval (unsafe
# mode): at an end nobody saw, the user gets one banner, which brings the window back when
# clicked, on Xwayland (the program's choice on GNOME) and on native Wayland; and the title
# bar, with a button layout that has maximize, offers close and no maximize. The program's
# desktop file is installed, as the package installs it.
#   gnome_desktop.sh TOCKALOO_BINARY DESKTOP_FILE
set -euo pipefail
binary=$(realpath "$1")
desktop_file=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/require_tools.sh"
# Debian's mutter starts Xwayland but does not depend on it (GNOME's session does): without
# it no X11 window ever maps.
require_tools gnome-shell gjs dbus-daemon gdbus xmessage Xwayland

# GNOME Shell's notification service, as the session bus would start it (gjs, and from
# GNOME 45 gjs -m).
service_file=/usr/share/dbus-1/services/org.gnome.Shell.Notifications.service
[[ -e $service_file ]] || missing "GNOME Shell's notification service"
read -r -a notifications_service <<<"$(sed -n 's/^Exec=//p' "$service_file")"

tmp=$(mktemp -d)
children=() session=()
stop() { # the processes given, last first
    local i pids=("$@")
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        for _ in $(seq 50); do
            kill -0 "${pids[i]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "${pids[i]}" 2>/dev/null || true
    done
}
clean_up() {
    # The shell first: without its buses it ends without removing its X11 lock files.
    stop "${session[@]}"
    stop "${children[@]}"
    rm -rf "$tmp"
}
trap clean_up EXIT

private_bus() { # exports the variable named with the bus's address; its pid joins the children
    local bus
    bus=$(dbus-daemon --config-file="$here/../support/private-bus.conf" --fork \
        --print-address=1 --print-pid=1)
    children+=("$(tail -1 <<<"$bus")")
    export "$1=$(head -1 <<<"$bus")"
}
private_bus DBUS_SESSION_BUS_ADDRESS
# The shell dies without a system bus.
private_bus DBUS_SYSTEM_BUS_ADDRESS
# The user's button layout, as GNOME Tweaks' "Maximize" switch writes it; no dconf here.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'EOF'
[org/gnome/desktop/wm/preferences]
button-layout='appmenu:minimize,maximize,close'
EOF
# The desktop file where the shell finds it, before it starts: it then links the window to it
# (by _GTK_APPLICATION_ID or WM_CLASS on X11, the app id on Wayland) as it does for the
# installed program. Without one the shell makes a record from the window alone, which it
# replaces whenever it reads its list of installed programs again (5 s after a change in the
# folders of desktop files or in ~/.config; here after it has made ~/.config/ibus at its
# start): a notification sent before that belongs to a record with no window, and a click
# on it brings nothing back.
mkdir -p "$XDG_DATA_HOME/applications"
sed "s|^Exec=.*|Exec=$binary|" "$desktop_file" >"$XDG_DATA_HOME/applications/${desktop_file##*/}"
# The folder of X11 sockets, as the system makes it at boot (systemd-tmpfiles): where mutter
# has to make it itself, it makes it without write access for others and then refuses it
# ("Directory "/tmp/.X11-unix" is not writable").
if [[ ! -d /tmp/.X11-unix ]]; then
    mkdir -m 1777 /tmp/.X11-unix
elif [[ $(stat -c %a /tmp/.X11-unix) != 1777 ]]; then
    fail "/tmp/.X11-unix is not writable for all (chmod 1777 /tmp/.X11-unix): mutter refuses it"
fi

eval_js() { # the shell's answer to a piece of JavaScript, without the quotes
    local answer code=${1//\\/\\\\}
    # Handed over as a GVariant string: gdbus would read some code as another type.
    code=${code//\"/\\\"}
    code=${code//$'\n'/\\n}
    answer=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "\"$code\"" 2>>"$tmp/eval.log") || return 1
    if [[ $answer != "(true, "* ]]; then
        echo "$answer" >>"$tmp/eval.log"
        return 1
    fi
    answer=${answer#(true, \'}
    answer=${answer%\')}
    answer=${answer#\"}
    echo "${answer%\"}"
}
shell_log() { tail -20 "$tmp/shell.log"; }

wait_for() { # JavaScript that must come to say true, what failed
    local deadline=$((SECONDS + 30))
    until [[ $(eval_js "$1" || true) == true ]]; do
        ((SECONDS < deadline)) || fail "$2"
        sleep 0.1
    done
}

# A GNOME Shell session, with Xwayland, its notification service, our input devices and
# another program's window over the whole screen.
start_session() {
    local shell display auth
    export XDG_RUNTIME_DIR=$tmp/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    gnome-shell --headless --wayland --virtual-monitor 1280x800 --unsafe-mode --sm-disable \
        >"$tmp/shell.log" 2>&1 &
    shell=$!
    session+=("$shell")

    # Up, out of its start-up overview, and serving notifications through its service, which a
    # session bus would start for it.
    local deadline=$((SECONDS + 60))
    until [[ $(eval_js 'Main.layoutManager._startingUp' || true) == false ]]; do
        kill -0 "$shell" 2>/dev/null || fail "gnome-shell ended: $(shell_log)"
        ((SECONDS < deadline)) || fail "gnome-shell did not start: $(shell_log)"
        sleep 0.2
    done
    eval_js 'Main.overview.hide()' >/dev/null
    "${notifications_service[@]}" >"$tmp/notifications.log" 2>&1 &
    session+=("$!")
    until gdbus call --session --dest org.freedesktop.Notifications \
        --object-path /org/freedesktop/Notifications \
        --method org.freedesktop.Notifications.GetServerInformation 2>/dev/null | grep -q gnome-shell; do
        ((SECONDS < deadline)) || fail "no notification service: $(cat "$tmp/notifications.log")"
        sleep 0.1
    done
    display=$(grep -o 'Using public X11 display :[0-9]*' "$tmp/shell.log" | grep -o ':[0-9]*$' || true)
    [[ -n $display ]] || fail "no Xwayland display in the shell's log: $(shell_log)"
    auth=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -1)
    [[ -n $auth ]] || fail "no Xwayland authority file"

    # Input as a user gives it, through the compositor: a virtual pointer and keyboard.
    eval_js "$(
        cat <<'EOF'
const { Clutter, GLib } = imports.gi;
const seat = Clutter.get_default_backend().get_default_seat();
const pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
const keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
const now = () => GLib.get_monotonic_time();
global._tockalooTest = {
    click(x, y) {
        pointer.notify_absolute_motion(now(), x, y);
        pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        pointer.notify_button(now(), Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
    },
    keys(names) {
        for (const name of names) {
            keyboard.notify_keyval(now(), Clutter[`KEY_${name}`], Clutter.KeyState.PRESSED);
            keyboard.notify_keyval(now(), Clutter[`KEY_${name}`], Clutter.KeyState.RELEASED);
        }
    },
    window(title) {
        return global.get_window_actors().map(a => a.meta_window)
            .find(w => w.get_title() === title);
    },
    ours() {
        return Main.messageTray.getSources().filter(s => /tockaloo/i.test(s.title))
            .flatMap(s => s.notifications);
    },
    banners() {
        return this.ours().map(n => `${n.title} | ${n.body ?? n.bannerBodyText}`).join('; ');
    },
};
'ready'
EOF
    )" >/dev/null || fail "the shell's Eval does not answer: $(cat "$tmp/eval.log")"

    export DISPLAY=$display XAUTHORITY=$auth WAYLAND_DISPLAY=wayland-0 XDG_CURRENT_DESKTOP=GNOME
    # Another program's window, over the whole screen, which takes the focus at an end.
    xmessage -name away -geometry 1280x800+0+0 "another window" 2>/dev/null &
    session+=("$!")
    wait_for 'global._tockalooTest.window("away") !== undefined' "the other window did not map"
}

# One unattended end of a one-second countdown, with the program on that platform ("" for
# its own choice); then the banners for Tockaloo (the shell's own, "Screen Lock disabled"
# here, aside) are counted and the one left is clicked.
end_unattended() {
    local platform=$1 app banners
    eval_js 'Main.messageTray.getSources().forEach(s => s.destroy())' >/dev/null
    QT_QPA_PLATFORM=$platform "$binary" >"$tmp/app.out" 2>&1 &
    app=$!
    children+=("$app")
    wait_for 'global._tockalooTest.window("Tockaloo") !== undefined' "no window"
    eval_js 'global._tockalooTest.window("Tockaloo").activate(global.get_current_time())' >/dev/null
    wait_for 'global._tockalooTest.window("Tockaloo").has_focus()' "the window has no focus"
    # The dial has the focus: Tab to the slider, one second, Tab to Start and press it; then
    # the other window comes to the front.
    eval_js 'global._tockalooTest.keys(["Tab", "Right", "Tab", "Tab", "Tab", "Tab", "Return"])' \
        >/dev/null
    sleep 0.3
    eval_js 'const w = global._tockalooTest.window("away"); w.raise(); w.activate(global.get_current_time())' \
        >/dev/null
    wait_for 'global._tockalooTest.banners().includes("Time is up")' \
        "no notification at the end: $(eval_js 'global._tockalooTest.banners()')"
    # GNOME's own banner, if any, comes with the attention asked for: give it time.
    sleep 1
    banners=$(eval_js 'global._tockalooTest.banners()')
    echo "  banners: $banners"
    [[ $(eval_js 'global._tockalooTest.ours().length') == 1 ]] \
        || fail "not one banner at the end: $banners"
    # The banner clicked, where the shell shows it, brings the window back and goes.
    wait_for 'Main.messageTray._notification?.title === "Time is up"' "the banner is not shown"
    eval_js 'const [x, y] = Main.messageTray._banner.get_transformed_position(); const [w, h] = Main.messageTray._banner.get_transformed_size(); global._tockalooTest.click(x + w / 2, y + h / 2)' \
        >/dev/null || fail "no banner shown"
    wait_for 'global._tockalooTest.window("Tockaloo").has_focus()' \
        "the banner did not bring the window back"
    wait_for 'global._tockalooTest.ours().length == 0' \
        "a banner is left: $(eval_js 'global._tockalooTest.banners()')"
    kill "$app"
    wait "$app" 2>/dev/null || true
    wait_for 'global._tockalooTest.window("Tockaloo") === undefined' "the window stays"
}

echo "- Xwayland, the program's choice on GNOME: the title bar"
start_session
"$binary" >"$tmp/app.out" 2>&1 &
app=$!
children+=("$app")
wait_for 'global._tockalooTest.window("Tockaloo") !== undefined' "no window: $(cat "$tmp/app.out")"
# Mutter draws the title bar of an X11 window (client type 1), after the user's layout:
# close, and no maximize for a window of one size.
[[ $(eval_js 'global._tockalooTest.window("Tockaloo").get_client_type()') == 1 ]] \
    || fail "not on Xwayland"
[[ $(eval_js 'const w = global._tockalooTest.window("Tockaloo"); [w.decorated, w.can_close(), w.can_maximize(), w.can_minimize()].join()') == true,true,false,true ]] \
    || fail "title bar: $(eval_js 'const w = global._tockalooTest.window("Tockaloo"); [w.decorated, w.can_close(), w.can_maximize(), w.can_minimize()].join()')"
kill "$app"
wait "$app" 2>/dev/null || true
wait_for 'global._tockalooTest.window("Tockaloo") === undefined' "the window stays"

echo "- an end nobody saw, on Xwayland"
end_unattended ""
echo "- an end nobody saw, on native Wayland"
end_unattended wayland
echo "all cases passed"
