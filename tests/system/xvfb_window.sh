#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# What only a real X window shows: Tockaloo mapped at its fixed size, titled, with both icons.
#   xvfb_window.sh TOCKALOO_BINARY
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/private_x.sh"
require_tools Xvfb xwininfo xprop
binary=$1

check() {
    "$binary" 2>/dev/null &
    local pid=$!
    trap 'kill $pid 2>/dev/null || true' RETURN
    local id=""
    for _ in $(seq 100); do
        id=$(xwininfo -root -children | awk '/"Tockaloo": \("tockaloo" "Tockaloo"\)/ { print $1; exit }')
        if [[ -n $id ]] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            break
        fi
        id=""
        sleep 0.1
    done
    [[ -n $id ]] || { echo "no Tockaloo window was mapped"; return 1; }

    local info
    info=$(xwininfo -id "$id")
    grep -q 'Width: 424' <<<"$info" || { echo "width: $info"; return 1; }
    grep -q 'Height: 359' <<<"$info" || { echo "height: $info"; return 1; }
    local icon
    icon=$(xprop -id "$id" _NET_WM_ICON)
    grep -q 'Icon (32 x 32)' <<<"$icon" || { echo "no 32 x 32 icon"; return 1; }
    grep -q 'Icon (16 x 16)' <<<"$icon" || { echo "no 16 x 16 icon"; return 1; }
    xprop -id "$id" WM_NORMAL_HINTS | grep -q 'program specified minimum size: 424 by 359' \
        || { echo "the window is resizable"; return 1; }
    echo "window $id: 424 x 359, titled Tockaloo, icons 32 and 16"
}

tmp=$(mktemp -d)
trap 'stop_private_x; rm -rf "$tmp"' EXIT
start_private_x "$tmp" 800x600x24
check
