#!/usr/bin/env bash
# The C++ sources follow .clang-format.
#   check_format.sh SOURCE_DIR
# The style is clang-format 14's, Debian 12's; another version may format differently.
set -euo pipefail
for tool in clang-format; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (scripts/install-deps --test)"
        [[ ${CI:-} == true ]] && exit 1
        exit 77
    fi
done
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
