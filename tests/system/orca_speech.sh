#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# What a blind user hears: Debian's screen reader, Orca, against the real program on a
# private X server, with the accessibility bus of at-spi2-core on a private session bus and
# a private speech-dispatcher whose one output module writes each text to a file (no sound
# card). Keys are pressed as a user presses them; after each step a marker key, F12, whose
# name Orca echoes, divides what it says. Orca's debug log, whose "SPEECH OUTPUT:" lines are
# exactly what it speaks, is read once Orca has stopped (it writes through a buffer), and
# every step's speech is compared: the set time in words, once per move of the slider in
# both modes, never the slider's units or a percentage; the captions of the focused buttons;
# and the end of a countdown with the window active.
#   orca_speech.sh TOCKALOO_BINARY [qt68]   qt68: Qt 6.8 or later, with Orca 48's wording
set -euo pipefail
binary=$1 qt68=${2:-}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/require_tools.sh"
source "$here/../support/private_x.sh"
source "$here/../support/private_atspi.sh"
speech_module=/usr/lib/speech-dispatcher-modules/sd_generic
require_tools Xvfb xdotool orca speech-dispatcher pgrep
require_atspi
[[ -x $speech_module ]] || missing "speech-dispatcher's generic output module"

tmp=$(mktemp -d)
trap 'clean_up_private_x "$tmp"' EXIT
start_private_atspi "$tmp" || fail "no accessibility bus"
start_private_x "$tmp" 1024x768x24 || fail "no private X server"
spoken=$tmp/spoken
: >"$spoken"

# The speech server, on its default socket in the private runtime folder, where Orca looks.
# ALSA's null device stands for the sound card the module never uses.
mkdir -p "$tmp/speech/modules"
cat >"$tmp/speech/speechd.conf" <<EOF
LogLevel 3
LogDir "$tmp/speech"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
DefaultLanguage "en"
EOF
cat >"$tmp/speech/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$spoken'"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$tmp/speech" \
    --module-dir "$(dirname "$speech_module")" --pid-file "$tmp/speech/pid" \
    >"$tmp/speech/output" 2>&1 &
private_x_children+=("$!")
for _ in $(seq 200); do
    [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
    sleep 0.05
done
[[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] \
    || fail "speech-dispatcher did not start: $(cat "$tmp/speech/output" "$tmp/speech/speech-dispatcher.log" 2>/dev/null)"

# heard TEXT [SECONDS]: TEXT is among what the speech server spoke since the last check
heard_lines=0
heard() {
    local count
    for _ in $(seq $((${2:-10} * 20))); do
        count=$(wc -l <"$spoken")
        if tail -n +$((heard_lines + 1)) "$spoken" | sed "s/ *$//" | grep -qxF -- "$1"; then
            heard_lines=$count
            return 0
        fi
        sleep 0.05
    done
    return 1
}
# Orca with its settings in the private home; no braille display to look for. It refuses to
# start beside another Orca of the user's, which it looks for with pgrep: here among this
# test's own only, so a developer's screen reader neither stops it nor is stopped by it.
mkdir "$tmp/bin"
printf '#!/bin/sh\nexec %s --parent %d "$@"\n' "$(command -v pgrep)" "$$" >"$tmp/bin/pgrep"
chmod +x "$tmp/bin/pgrep"
PATH=$tmp/bin:$PATH orca --user-prefs "$tmp/orca" --disable braille \
    --debug-file "$tmp/orca.log" >"$tmp/orca.output" 2>&1 &
orca=$!
private_x_children+=("$orca")
heard "Screen reader on." 30 || fail "Orca did not start: $(cat "$tmp/orca.output")"

LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$binary" >"$tmp/program.log" 2>&1 &
app=$!
private_x_children+=("$app")
window=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Tockaloo$' | head -1)
[[ -n $window ]] || fail "no window mapped"
# The window takes the focus with a click on the dial, which has it first.
xdotool mousemove --window "$window" 120 130 click 1
heard "0 seconds left." 30 || fail "Orca did not read the window: $(cat "$spoken")"
xdotool key F12
heard F12 || fail "Orca did not echo the marker key: $(tr "\n" "|" <"$spoken")"

# step CHECK KEYS... -- SAID...: presses the keys, waits until the last of SAID is spoken,
# then presses the marker. CHECK: "exact", the step's whole speech but the keys' own names;
# "ends", its last words (on the way, Orca reads the boxes in words of its version's own).
steps=()
step() {
    local check=$1 keys=() said=()
    shift
    while (($#)) && [[ $1 != -- ]]; do
        keys+=("$1")
        shift
    done
    shift
    said=("$@")
    xdotool key --clearmodifiers --delay 150 "${keys[@]}"
    # A second word after the first, which would be the fault, is given time to come.
    heard "${said[-1]}" || true
    sleep 0.5
    xdotool key F12
    heard F12 || fail "Orca did not echo the marker key: $(tr "\n" "|" <"$spoken")"
    local pressed="${keys[*]}" IFS='|'
    steps+=("$check|$pressed|${said[*]}")
}

if [[ -n $qt68 ]]; then
    button=button minutes="Minutes button." start="Start button." stop="Stop button."
    end="Time is up"
else
    button="push button" minutes="Minutes" start="Start" stop="Stop"
    end="notification Time is up."
fi
# Seconds mode: one step is one second.
step exact Tab -- "Set time slider." "0 seconds."
step exact Right -- "1 second"
step exact Right -- "2 seconds"
step exact Left -- "1 second"
step exact Prior -- "6 seconds"
step exact Home -- "0 seconds"
step exact End -- "60 seconds"
# Minutes mode, by the mode button three Tabs on: one step is one second, a page five minutes.
step ends Tab Tab Tab -- "Seconds $button."
step exact space -- "$minutes"
step ends shift+Tab shift+Tab shift+Tab -- "Set time slider." "60 minutes."
step exact Home -- "0 seconds"
step exact Right -- "1 second"
step exact Prior -- "5 minutes 1 second"
step exact Left -- "5 minutes"
step exact End -- "60 minutes"
# A two-second countdown, started from the keyboard, ends with the window active.
step ends Home Right Right -- "2 seconds"
step ends Tab Tab Tab Tab -- "Start $button."
step exact space -- "$stop" "$start" "$end"

# Orca stops on SIGTERM once an event wakes its main loop: a click beside the window.
kill "$orca"
for _ in $(seq 50); do
    kill -0 "$orca" 2>/dev/null || break
    xdotool mousemove 900 700 click 1
    sleep 0.2
done
if kill -0 "$orca" 2>/dev/null; then
    kill -KILL "$orca"
    fail "Orca did not stop within 10 s of SIGTERM; the speech server got: $(tr '\n' '|' <"$spoken")"
fi
status=0
wait "$orca" || status=$?
((status == 0)) || fail "Orca ended with status $status: $(cat "$tmp/orca.output")"
kill "$app"
wait "$app" || fail "the program ended with status $?: $(cat "$tmp/program.log")"
[[ ! -s $tmp/program.log ]] || fail "the program said: $(cat "$tmp/program.log")"

# What Orca spoke, in order, until it said goodbye; the names of the keys are its echo of them.
mapfile -t said < <(sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*$/\1/p" "$tmp/orca.log" \
    | sed 's/ *$//' | sed '/^Screen reader off\.$/,$d')
segment=0 failed=0 words=()
report() {
    local check=$1 pressed=$2 expected=$3 got
    got=$(IFS='|' && echo "${words[*]}")
    if [[ $check == exact && $got != "$expected" ]] \
        || [[ $check == ends && $got != *"$expected" ]]; then
        echo "after $pressed: Orca said '${got//|/' '}', not '${expected//|/' '}'"
        failed=1
    else
        echo "after $pressed: '${got//|/' '}'"
    fi
}
for line in "${said[@]}"; do
    if [[ $line == F12 ]]; then
        if ((segment > 0)); then
            IFS='|' read -r check pressed expected <<<"${steps[segment - 1]}"
            report "$check" "$pressed" "$expected"
        fi
        segment=$((segment + 1)) words=()
        continue
    fi
    case $line in
    tab | "page up" | space | "left shift" | "Screen reader on.") ;;
    *) words+=("$line") ;;
    esac
done
((segment == ${#steps[@]} + 1)) || fail "$segment markers in Orca's log for ${#steps[@]} steps"
((failed == 0)) || fail "Orca's speech differs; the speech server got: $(tr '\n' '|' <"$spoken")"
# And what Orca said reached the speech server: the end, which nothing spoke over.
sed 's/ *$//' "$spoken" | grep -qxF -- "$end" \
    || fail "the speech server never spoke '$end': $(tr '\n' '|' <"$spoken")"
echo "Orca spoke the set time in words once per move, the captions and the end"
