# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Sourced by the script tests: exits 77 (CTest's skip) when a tool is missing, or fails
# under CI=true, where every tool is installed and nothing may skip silently.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed (scripts/install-deps --test)"
            [[ ${CI:-} == true ]] && exit 1
            exit 77
        fi
    done
}
