#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Every file of the tree carries its copyright and licence, as REUSE asks, and
# debian/copyright says the same licence for each file.
#   check_reuse.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools reuse git python3
source_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A copy of what git holds or would add: what it ignores (build folders) does not count,
# and a new file is checked before its first commit.
(cd "$source_dir" && scripts/tree-files | tar --null -T - -cf -) | tar -x -C "$tmp"
cd "$tmp"
git init -q
# reuse before 3 (Debian 12's 1.1) reads .reuse/dep5, not REUSE.toml: the same facts.
if (($(reuse --version | grep -o '[0-9][0-9]*' | head -1) < 3)); then
    mkdir -p .reuse
    python3 - <<'PY'
import tomllib
data = tomllib.load(open("REUSE.toml", "rb"))
out = ["Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/", ""]
for a in data["annotations"]:
    paths = a["path"] if isinstance(a["path"], list) else [a["path"]]
    out += ["Files: " + " ".join(p.replace("**", "*") for p in paths),
            "Copyright: " + a["SPDX-FileCopyrightText"],
            "License: " + a["SPDX-License-Identifier"], ""]
open(".reuse/dep5", "w").write("\n".join(out))
PY
    rm REUSE.toml
fi
reuse lint

# debian/copyright: the last stanza whose Files patterns match a file names its licence
# (Debian calls MIT "Expat").
reuse spdx | python3 -c '
import fnmatch, re, sys
licences, name = {}, None
for line in sys.stdin:
    key, _, value = line.rstrip("\n").partition(": ")
    if key == "FileName":
        name = value[2:] if value.startswith("./") else value
    elif key == "LicenseInfoInFile" and name:
        licences.setdefault(name, set()).add(value)
stanzas = []
for paragraph in open("debian/copyright").read().split("\n\n"):
    fields = dict(re.findall(r"^(Files|License): *(.*)$", paragraph, re.M))
    if "Files" in fields:
        stanzas.append((fields["Files"].split(), fields["License"].replace("Expat", "MIT")))
wrong = []
for name, found in sorted(licences.items()):
    said = [lic for patterns, lic in stanzas if any(fnmatch.fnmatch(name, p) for p in patterns)]
    if not said or {said[-1]} != found:
        wrong.append(f"{name}: REUSE says {sorted(found)}, debian/copyright {said[-1:] or None}")
if wrong:
    sys.exit("debian/copyright disagrees with REUSE:\n" + "\n".join(wrong))
print(f"debian/copyright agrees with REUSE for all {len(licences)} files")
'
