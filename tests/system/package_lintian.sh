#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Builds the source and binary packages as scripts/package does (debian/, dh) and holds them
# to Debian's checker: lintian --pedantic on the .changes finds no error, warning or info;
# the installed program has no RUNPATH and binds now; the manual page renders without a
# warning. scripts/check-package does the same from the source package in a clean root.
#   package_lintian.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail
source=$1
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/clone_tree.sh"
require_tools lintian dpkg-buildpackage dh readelf groff git
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# scripts/package takes commits only: a clone with the tree as it is now committed.
clone_tree "$source" "$tmp/clone"
# The suite has run the unit tier already; the package's own build of it is checked by
# scripts/check-package.
deb=$(DEB_BUILD_OPTIONS=nocheck "$tmp/clone/scripts/package" "$out" 2>"$tmp/build.log") || {
    cat "$tmp/build.log"
    exit 1
}
changes=$(ls "$out"/tockaloo_*.changes)

lintian --pedantic -E -I --fail-on error,warning,info "$changes" | tee "$tmp/lintian"
if grep -E '^[EWIX]: ' "$tmp/lintian"; then
    echo "lintian reports something"
    exit 1
fi

dpkg-deb -x "$deb" "$tmp/root"
dynamic=$(readelf -d "$tmp/root/usr/bin/tockaloo")
if grep -qE 'RUNPATH|RPATH' <<<"$dynamic"; then
    echo "the installed program carries a run path:"
    grep -E 'RUNPATH|RPATH' <<<"$dynamic"
    exit 1
fi
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || { echo "the program does not bind now"; exit 1; }
if zcat "$tmp/root/usr/share/man/man1/tockaloo.1.gz" | groff -man -ww -z 2>&1 | grep .; then
    echo "the manual page renders with warnings"
    exit 1
fi
echo "$(basename "$changes"): lintian clean, no run path, binds now, manual page renders"
