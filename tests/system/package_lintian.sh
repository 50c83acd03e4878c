#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Builds the Debian package as scripts/package does and holds it to Debian's checker:
# lintian --pedantic finds no error and no warning, the installed program has no RUNPATH
# and binds now, and the manual page renders without a warning.
#   package_lintian.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools lintian dpkg-buildflags dpkg-shlibdeps readelf groff
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rm -f "$build"/tockaloo_*.deb
"$source/scripts/package" "$build" >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; exit 1; }
deb=$(ls "$build"/tockaloo_*.deb)

lintian --pedantic -E -I --fail-on error,warning "$deb" | tee "$tmp/lintian"
if grep -E '^[EW]: ' "$tmp/lintian"; then
    echo "lintian reports errors or warnings"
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
echo "$(basename "$deb"): lintian clean, no run path, binds now, manual page renders"
