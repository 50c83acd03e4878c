#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# debian/ is as Debian's teams keep it: unstable's wrap-and-sort -ast would change nothing.
#   check_debian.sh SOURCE_DIR
# Debian 12's wrap-and-sort (devscripts 2.23) sorts debhelper-compat among the others and
# leaves the autopkgtests' one-word fields unwrapped; from devscripts 2.25 (Debian 13), as
# in unstable, it does not. The check is made with that one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools wrap-and-sort dpkg-query
version=$(dpkg-query -W -f '${Version}' devscripts)
if dpkg --compare-versions "$version" lt 2.25; then
    echo "devscripts $version sorts debian/ otherwise than unstable's; Debian 13 checks it"
    exit 0
fi
cd "$1"
changed=$(wrap-and-sort -ast --dry-run | grep -v '^--- Dry run' || true)
[[ -z $changed ]] || fail "wrap-and-sort -ast would change: $changed"
echo "debian/ is wrapped and sorted (wrap-and-sort -ast of devscripts $version)"
