#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Sourced: a private X server (Xvfb) on a display it picks itself, optionally with a window
# manager (openbox), for the script tests, scripts/memcheck and bench/run.
#   start_private_x FOLDER [SCREEN] [--wm]   exports DISPLAY; the pids in private_x_pids;
#                                            openbox's log in FOLDER/openbox.log
#   private_wm_running                       whether that openbox still runs
#   stop_private_x                           stops what start_private_x started
#   private_x_children+=(PID)                a program started beside the server
#   clean_up_private_x FOLDER                for the exit trap: kills those programs, stops
#                                            the server and removes FOLDER
private_x_pids=()
private_x_children=()

start_private_x() {
    local folder=$1 screen=${2:-1024x768x24} wm=${3:-} display=""
    # -displayfd: Xvfb takes the first free display, sockets in every namespace included,
    # and writes its number once it accepts connections. The file is emptied here, not by
    # the background job's redirection, which may come after the first read below: an
    # earlier server's number would be read.
    : >"$folder/x-display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/x-display" >/dev/null 2>&1 &
    private_x_pids+=($!)
    for _ in $(seq 200); do
        if (($(wc -l <"$folder/x-display") >= 1)); then
            display=$(head -1 "$folder/x-display")
            break
        fi
        kill -0 "${private_x_pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    if [[ -z $display ]]; then
        echo "Xvfb did not start"
        return 1
    fi
    export DISPLAY=:$display
    if [[ $wm == --wm ]]; then
        openbox --config-file /dev/null >"$folder/openbox.log" 2>&1 &
        private_x_pids+=($!)
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
            private_wm_running || break
            sleep 0.05
        done
        echo "openbox did not start"
        return 1
    fi
}

private_wm_running() {
    kill -0 "${private_x_pids[-1]}" 2>/dev/null
}

stop_private_x() {
    local pid
    for pid in "${private_x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${private_x_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    private_x_pids=()
}

clean_up_private_x() {
    local pid
    for pid in "${private_x_children[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_private_x
    wait 2>/dev/null || true
    rm -rf "$1"
}
