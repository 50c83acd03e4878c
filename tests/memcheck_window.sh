#!/usr/bin/env bash
# For scripts/memcheck: the real program under valgrind on Xvfb with openbox, through a short countdown
# with the bell, until its window is closed. Any memory error or definite leak fails.
#   memcheck_window.sh TOCKALOO_BINARY SUPPRESSIONS
set -euo pipefail
binary=$1
suppressions=$2
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$tmp"' EXIT
display=80
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.05; done
openbox --config-file /dev/null >/dev/null 2>&1 &
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done

valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --num-callers=30 --suppressions="$suppressions" \
    --gen-suppressions=all --log-file="$tmp/valgrind.log" "$binary" &
app=$!
id=""
for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name '^Tockaloo$' 2>/dev/null | head -1 || true)
    [[ -n $id ]] && break
    sleep 0.1
done
[[ -n $id ]] || { echo "no window under valgrind"; exit 1; }
# One second on the slider, Start, the end and the bell; then close the window.
xdotool mousemove --window "$id" 120 130 click 1 key Tab Right
xdotool mousemove --window "$id" 64 296 click 1
sleep 4
xdotool mousemove --window "$id" 204 296 click 1
wmctrl -i -c "$id"
status=0
wait "$app" || status=$?
if ((status != 0)); then
    cat "$tmp/valgrind.log"
    echo "valgrind found errors (exit status $status)"
    exit 1
fi
grep -E 'ERROR SUMMARY|definitely lost' "$tmp/valgrind.log"
