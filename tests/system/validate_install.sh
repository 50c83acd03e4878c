#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and validates what a desktop reads.
#   validate_install.sh BUILD_DIR APP_ID LANGUAGE...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools desktop-file-validate appstreamcli
build=$1
id=$2
shift 2
languages=("$@")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/tockaloo"
# The bell's worker, where the program looks for it: ../<libdir>/tockaloo from its folder.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
test -s "$prefix/$libdir/tockaloo/libtockaloo-sound.so"
for size in 16 32 48 64 128 256; do
    test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
test -s "$prefix/share/man/man1/tockaloo.1"
desktop-file-validate "$prefix/share/applications/$id.desktop"
# Strict: an info fails too. AppStream before 1.0 (Debian 12) does not know <developer> yet.
strict=(--strict)
appstreamcli --version | grep -q 'version: 0\.' && strict+=(--override=unknown-tag=pedantic)
appstreamcli validate --no-net --pedantic --explain "${strict[@]}" \
    "$prefix/share/metainfo/$id.metainfo.xml"
# Every language's texts, merged from the catalogues.
for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$prefix/share/applications/$id.desktop" \
            || fail "no ${key}[$language] in the desktop entry"
    done
    [[ $(grep -c "xml:lang=\"$language\"" "$prefix/share/metainfo/$id.metainfo.xml") -ge 5 ]] \
        || fail "the metainfo lacks texts in $language"
done
echo "installed files are valid"
