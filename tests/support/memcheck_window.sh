#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# For scripts/memcheck: the real program under valgrind on Xvfb with openbox, through a short countdown
# with the bell, until its window is closed. Any memory error or definite leak fails.
#   memcheck_window.sh TOCKALOO_BINARY SUPPRESSIONS
set -euo pipefail
binary=$1
suppressions=$2
tmp=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/private_x.sh"
trap 'kill $(jobs -p) 2>/dev/null || true; stop_private_x; rm -rf "$tmp"' EXIT
start_private_x "$tmp" 800x600x24 --wm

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
