# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that need a repository of their own to release or package from:
#   clone_tree SOURCE_DIR CLONE_DIR   a clone of SOURCE_DIR's repository whose HEAD is the
#                                     tree as it is now: what is not committed yet (but not
#                                     what git ignores) is committed on top in the clone
# Commits in the clone are made by "Tockaloo tests" (GIT_AUTHOR_* and GIT_COMMITTER_*).
export GIT_AUTHOR_NAME="Tockaloo tests" GIT_AUTHOR_EMAIL=tests@tockaloo.invalid
export GIT_COMMITTER_NAME="Tockaloo tests" GIT_COMMITTER_EMAIL=tests@tockaloo.invalid

clone_tree() {
    local source=$1 clone=$2
    git clone -q "$source" "$clone"
    (cd "$clone" && git ls-files -z | xargs -0 -r rm -f)
    (cd "$source" && scripts/tree-files | tar --null -T - -cf -) | tar -x -C "$clone"
    git -C "$clone" add -A
    git -C "$clone" diff --cached --quiet \
        || git -C "$clone" commit -q -m "The tree as it was, uncommitted changes included"
}
