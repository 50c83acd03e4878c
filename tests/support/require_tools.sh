# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Sourced by the script tests:
#   require_tools TOOL...   exits 77 (CTest's skip) when a tool is missing, or fails under
#                           CI=true, where every tool is installed and nothing may skip
#                           silently
#   missing WHAT            the same for something else the test needs
#   fail MESSAGE            the test fails, saying why
missing() {
    echo "$* is not installed (scripts/install-deps --test)"
    [[ ${CI:-} == true ]] && exit 1
    exit 77
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing "$tool"
    done
}

fail() {
    echo "FAIL: $*"
    exit 1
}
