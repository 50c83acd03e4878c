#!/usr/bin/env bash
# The C++ sources follow .clang-format.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
find app countdown dial tests tools bench -name '*.cpp' -o -name '*.h' | sort \
    | xargs clang-format --dry-run --Werror
echo "formatted as .clang-format says"
