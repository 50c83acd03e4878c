#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# debian/ is as Debian's teams keep it: wrap-and-sort -ast would change nothing.
#   check_debian.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools wrap-and-sort
cd "$1"
changed=$(wrap-and-sort -ast --dry-run | grep -v '^--- Dry run' || true)
[[ -z $changed ]] || fail "wrap-and-sort -ast would change: $changed"
echo "debian/ is wrapped and sorted (wrap-and-sort -ast)"
