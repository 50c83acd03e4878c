#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# The catalogues are complete and current: lupdate over the code finds nothing to add to or
# drop from any .ts file, and lrelease compiles every text of every language, with nothing
# unfinished. tockaloo_en.ts holds English plural forms only.
#   check_translations.sh LUPDATE LRELEASE SOURCE_LIST TS_FOLDER
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3 folder=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$folder"/*.ts "$tmp/"
"$lupdate" -silent -locations none -no-obsolete "@$sources" -ts "$tmp"/*.ts >"$tmp/lupdate.log" 2>&1 || {
    cat "$tmp/lupdate.log" >&2
    exit 1
}

status=0
for ts in "$tmp"/*.ts; do
    name=$(basename "$ts")
    if ! cmp -s "$ts" "$folder/$name"; then
        echo "$name is out of date with the code (run: cmake --build BUILD --target update_translations):"
        diff -u "$folder/$name" "$ts" | head -20
        status=1
        continue
    fi
    report=$("$lrelease" -nounfinished "$ts" -qm "$tmp/catalogue.qm" 2>&1)
    generated=$(sed -n 's/.*Generated \([0-9]*\) translation(s) (\([0-9]*\) finished and \([0-9]*\) unfinished).*/\1 \3/p' <<<"$report")
    read -r count unfinished <<<"${generated:-0 0}"
    texts=$(grep -c '<message' "$ts")
    if [[ $name == tockaloo_en.ts ]]; then
        texts=$(grep -c '<message numerus="yes"' "$ts")
    fi
    if ((count != texts || unfinished != 0)); then
        echo "$name: $count of $texts texts translated, $unfinished unfinished: $report"
        status=1
    fi
done
if ((status == 0)); then
    echo "$(ls "$tmp"/*.ts | wc -l) catalogues complete and current"
fi
exit "$status"
