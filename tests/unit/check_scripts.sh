#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Every shell script of the project is clean under shellcheck at warning level.
#   check_scripts.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools shellcheck
cd "$1"
scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -1 "$file" | grep -Eq '^#!.*[/ ](ba)?sh\b'; then
        scripts+=("$file")
    fi
done < <(find .ci scripts tests bench packaging debian -type f -print0 | sort -z)
shellcheck -S warning -x "${scripts[@]}"
echo "${#scripts[@]} scripts clean under shellcheck"
