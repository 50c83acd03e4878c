#!/usr/bin/env bash
# The C++ sources follow .clang-format.
#   check_format.sh SOURCE_DIR
# The style is clang-format 14's, Debian 12's; another version may format differently.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh"
require_tools clang-format
version=$(clang-format --version | grep -o 'version [0-9]*' | cut -d' ' -f2)
if [[ $version != 14 ]]; then
    echo "clang-format $version, not 14: its formatting may differ"
    [[ ${CI:-} == true ]] && exit 1
    exit 77
fi
cd "$1"
find app base countdown dial tests tools bench -name '*.cpp' -o -name '*.h' | sort \
    | xargs clang-format --dry-run --Werror
echo "formatted as .clang-format says"
