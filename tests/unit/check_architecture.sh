#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# ARCHITECTURE.md's graph of the libraries is the one the build links (written by CMake into
# architecture.txt), and no source reaches another folder's header by a relative path, which
# would pass by the include folders that keep each library to the headers of what it links.
#   check_architecture.sh SOURCE_DIR GRAPH_FILE
set -euo pipefail
source_dir=$1
graph=$2

# "dial ──> assets, base" and "dial -> assets base" alike become "dial: assets base", the
# links sorted, one line a library, the lines sorted.
normalise() {
    sed -E -e 's/(─|-)*>/ /' -e 's/,/ /g' | awk 'NF {
        line = $1 ":"; n = 0
        for (i = 2; i <= NF; ++i) links[++n] = $i
        # A small insertion sort: awk has no portable sort.
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && links[j - 1] > links[j]; --j) {
            t = links[j]; links[j] = links[j - 1]; links[j - 1] = t
        }
        for (i = 1; i <= n; ++i) line = line " " links[i]
        print line
        delete links
    }' | sort
}

# The drawing: the first fenced block after the heading "## The parts".
drawn=$(awk '/^## The parts/ { part = 1; next }
    part && /^```/ { if (inside) exit; inside = 1; next }
    inside' "$source_dir/ARCHITECTURE.md" | normalise)
built=$(normalise <"$graph")
status=0
if [[ $drawn != "$built" ]]; then
    echo "ARCHITECTURE.md's graph differs from the libraries the build links:"
    diff <(echo "$drawn") <(echo "$built") | sed -n 's/^</  drawn:/p; s/^>/  built:/p'
    status=1
fi

cd "$source_dir"
if relative=$(scripts/tree-files | grep -z -E '\.(cpp|h)$' \
    | xargs -0 grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./'); then
    echo "headers named by a relative path, past the include folders (name them by folder):"
    echo "$relative"
    status=1
fi
exit "$status"
