#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# The C++ sources follow .clang-format.
#   check_format.sh SOURCE_DIR
# The code satisfies the clang-format of both supported releases: 14 (Debian 12) and 19
# (Debian 13). Another version may format differently.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools clang-format
version=$(clang-format --version | grep -o 'version [0-9]*' | cut -d' ' -f2)
if [[ $version != 14 && $version != 19 ]]; then
    echo "clang-format $version, not 14 or 19: its formatting may differ"
    [[ ${CI:-} == true ]] && exit 1
    exit 77
fi
cd "$1"
find app base countdown dial sound desktop tests tools bench -name '*.cpp' -o -name '*.h' | sort \
    | xargs clang-format --dry-run --Werror
echo "formatted as .clang-format says"
