#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tockaloo developers
# SPDX-License-Identifier: MIT
# A release of a throw-away clone of the tree, as a maintainer cuts one (scripts/release),
# signed with a throw-away key; scripts/package's source package of it, with its signature;
# then the release taken as Debian takes it: its page served on loopback, where debian/watch
# finds it (uscan --report), uscan downloads it and checks its signature, and gbp
# import-orig --uscan imports it into the DEP-14 branches of debian/gbp.conf.
#   release.sh SOURCE_DIR
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/require_tools.sh"
source "$here/../support/clone_tree.sh"
require_tools git gpg gpgv gpgconf gpg-connect-agent xz sha256sum dpkg-parsechangelog python3 \
    uscan gbp pristine-tar
source=$1
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || missing "a git repository at $source"

tmp=$(mktemp -d)
export GNUPGHOME=$tmp/gnupg
server=""
# The daemons gpg started for this key (its agent; keyboxd or dirmngr where they start).
gnupg_daemons() {
    local cmdline
    for cmdline in /proc/[0-9]*/cmdline; do
        if [[ $({ tr '\0' ' ' <"$cmdline"; } 2>/dev/null) == *"--homedir $GNUPGHOME "* ]]; then
            cmdline=${cmdline#/proc/}
            echo "${cmdline%/cmdline}"
        fi
    done
}
clean_up() {
    if [[ -n $server ]]; then kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; fi
    # Asked to stop, then stopped by process id if they have not.
    gpgconf --kill all 2>/dev/null || true
    local daemons
    for _ in $(seq 100); do
        daemons=$(gnupg_daemons)
        [[ -z $daemons ]] && break
        sleep 0.05
    done
    # shellcheck disable=SC2086 # one process id a word
    [[ -z $daemons ]] || kill $daemons 2>/dev/null || true
    rm -rf "$tmp"
}
trap clean_up EXIT
mkdir -m 700 "$GNUPGHOME"

echo "- a throw-away clone and key"
clone_tree "$source" "$tmp/clone"
cd "$tmp/clone"
# Tags the source repository has do not count here: this clone releases on its own.
git tag -l | xargs -r git tag -d >/dev/null
gpg --batch --quiet --passphrase '' --quick-generate-key "Tockaloo release test <release@tockaloo.invalid>" \
    ed25519 sign 1d 2>/dev/null
key=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '/^fpr/ { print $10; exit }')
gpg --batch --export "$key" >"$tmp/keyring.gpg"
gpg --batch --armor --export "$key" >"$tmp/signing-key.asc"
git config user.signingkey "$key"

current=$(sed -n 's/^project(Tockaloo VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
version=${current%.*}.$((${current##*.} + 1))

# Before its first release the tree names the version everywhere already: releasing it
# only dates it. (Once NEWS has unreleased changes, that tree is history.)
if [[ $(head -1 NEWS) == "Tockaloo $current ("*")" ]]; then
    echo "- the first release, $current: dated"
    releases=$(grep -c '<release ' data/tockaloo.metainfo.xml.in)
    scripts/release --date 2031-01-02 --output "$tmp/first" "$current" >/dev/null
    [[ $(git log -1 --format=%s) == "Release $current" && $(git cat-file -t "v$current") == tag ]] \
        || fail "no release commit and tag for $current"
    grep -q '^set(TOCKALOO_RELEASE_DATE "2031-01-02")$' CMakeLists.txt || fail "CMakeLists.txt's date"
    [[ $(dpkg-parsechangelog -S Version) == "$current-1" \
        && $(dpkg-parsechangelog -S Date) == "Thu, 02 Jan 2031 12:00:00 +0000" ]] \
        || fail "debian/changelog's first entry: $(dpkg-parsechangelog -S Version), $(dpkg-parsechangelog -S Date)"
    [[ $(grep -c '<release ' data/tockaloo.metainfo.xml.in) == "$releases" ]] \
        && grep -q "<release version=\"$current\" date=\"2031-01-02\">" data/tockaloo.metainfo.xml.in \
        || fail "the metainfo's release: $(grep '<release ' data/tockaloo.metainfo.xml.in)"
    [[ $(head -1 NEWS) == "Tockaloo $current (2031-01-02)" ]] || fail "NEWS's heading: $(head -1 NEWS)"
    [[ -s $tmp/first/tockaloo-$current.tar.xz && ! -e $tmp/first/tockaloo-$current.tar.xz.asc ]] \
        || fail "the first release's tarball, unsigned: $(ls "$tmp/first")"
fi
if [[ $(head -1 NEWS) != Unreleased ]]; then
    scripts/release --output "$tmp/out" "$version" 2>"$tmp/refused" && fail "released with no change in NEWS"
    grep -q "not the Unreleased changes" "$tmp/refused" || fail "$(cat "$tmp/refused")"
    [[ -z $(git status --porcelain) ]] || fail "a refused release changed: $(git status --porcelain)"
fi
# The change this release brings, under NEWS's Unreleased, as a developer writes it.
item='- Release checks: <tags> & such,\n  over two lines.\n\n'
if [[ $(head -1 NEWS) == Unreleased ]]; then
    { head -3 NEWS && printf -- "$item" && tail -n +4 NEWS; } >"$tmp/news"
else
    { printf 'Unreleased\n==========\n\n' && printf -- "$item" && cat NEWS; } >"$tmp/news"
fi
mv "$tmp/news" NEWS
git commit -q -am "A change for users"
head_before=$(git rev-parse HEAD)

echo "- a dirty tree is refused"
echo "# changed" >>CMakeLists.txt
status=0
scripts/release --output "$tmp/out" "$version" 2>"$tmp/refused" || status=$?
((status == 1)) || fail "a tree with a changed file: status $status"
grep -q "^tockaloo release: the tree has uncommitted changes" "$tmp/refused" || fail "$(cat "$tmp/refused")"
git checkout -q CMakeLists.txt
touch stray-file
status=0
scripts/release --output "$tmp/out" "$version" 2>"$tmp/refused" || status=$?
((status == 1)) || fail "a tree with an untracked file: status $status"
grep -q "^?? stray-file" "$tmp/refused" || fail "the untracked file not named: $(cat "$tmp/refused")"
rm stray-file
[[ $(git rev-parse HEAD) == "$head_before" && -z $(git tag -l "v$version") && ! -e $tmp/out ]] \
    || fail "a refused release left a commit, a tag or a tarball"

echo "- release $version, signed"
scripts/release --key "$key" --date 2031-02-03 --output "$tmp/out" "$version" >"$tmp/release.out"
[[ $(git log -1 --format=%s) == "Release $version" ]] || fail "no release commit"
changed=$(git diff --name-only HEAD~1 | sort | tr '\n' ' ')
[[ $changed == "CMakeLists.txt NEWS data/tockaloo.metainfo.xml.in debian/changelog " ]] \
    || fail "the release commit changed: $changed"
[[ -z $(git status --porcelain) ]] || fail "the release left the tree dirty: $(git status --porcelain)"
[[ $(git cat-file -t "v$version") == tag ]] || fail "v$version is not an annotated tag"
git tag -v "v$version" >/dev/null 2>&1 || fail "the tag's signature does not verify"
[[ $(git rev-parse "v$version^{commit}") == "$(git rev-parse HEAD)" ]] || fail "the tag is not the release commit"
grep -q "^project(Tockaloo VERSION $version " CMakeLists.txt || fail "CMakeLists.txt's version"
grep -q '^set(TOCKALOO_RELEASE_DATE "2031-02-03")$' CMakeLists.txt || fail "CMakeLists.txt's date"
[[ $(dpkg-parsechangelog -S Version) == "$version-1" && $(dpkg-parsechangelog -S Distribution) == unstable ]] \
    || fail "debian/changelog: $(head -1 debian/changelog)"
[[ $(dpkg-parsechangelog -S Date) == "Mon, 03 Feb 2031 12:00:00 +0000" ]] || fail "the changelog's date"
dpkg-parsechangelog -S Changes | grep -q "New upstream release ($version)" || fail "the changelog entry"
[[ $(sed -n 1,2p NEWS) == "Tockaloo $version (2031-02-03)"$'\n'"==========================="* ]] \
    || fail "NEWS's heading: $(head -2 NEWS)"
metainfo=data/tockaloo.metainfo.xml.in
python3 -c 'import sys, xml.etree.ElementTree as ET; ET.parse(sys.argv[1])' "$metainfo" \
    || fail "the metainfo is no longer XML"
[[ $(grep -m1 '<release ' "$metainfo") == *"<release version=\"$version\" date=\"2031-02-03\">" ]] \
    || fail "the metainfo's newest release: $(grep -m1 '<release ' "$metainfo")"
grep -qF '<li>Release checks: &lt;tags&gt; &amp; such, over two lines.</li>' "$metainfo" \
    || fail "the metainfo's release notes: $(grep -A5 -m1 '<release ' "$metainfo")"

echo "- the tarball is the tag's tree, its sum and signatures check"
tarball=$tmp/out/tockaloo-$version.tar.xz
[[ $(head -1 "$tmp/release.out") == "$tarball" ]] || fail "release printed: $(cat "$tmp/release.out")"
for file in "$tarball" "$tarball.sha256" "$tarball.asc" "$tarball.sha256.asc"; do
    [[ -s $file ]] || fail "no $(basename "$file")"
done
(cd "$tmp/out" && sha256sum --quiet -c "tockaloo-$version.tar.xz.sha256") || fail "the SHA-256 sum"
gpgv --keyring "$tmp/keyring.gpg" "$tarball.asc" "$tarball" 2>/dev/null || fail "the tarball's signature"
gpgv --keyring "$tmp/keyring.gpg" "$tarball.sha256.asc" "$tarball.sha256" 2>/dev/null \
    || fail "the sum's signature"
cp "$tarball" "$tmp/tampered.tar.xz"
printf x >>"$tmp/tampered.tar.xz"
gpgv --keyring "$tmp/keyring.gpg" "$tarball.asc" "$tmp/tampered.tar.xz" 2>/dev/null \
    && fail "the signature verifies a changed tarball"
mkdir "$tmp/unpacked"
tar -xJf "$tarball" -C "$tmp/unpacked"
[[ $(ls "$tmp/unpacked") == "tockaloo-$version" ]] || fail "the tarball's top folder: $(ls "$tmp/unpacked")"
git clone -q --branch "v$version" . "$tmp/tag-tree" 2>/dev/null
rm -rf "$tmp/tag-tree/.git" "$tmp/tag-tree/debian"
diff -r "$tmp/tag-tree" "$tmp/unpacked/tockaloo-$version" >"$tmp/diff" || fail "the tarball is not the tag's tree (debian/ aside): $(head -20 "$tmp/diff")"
executables() { (cd "$1" && find . -type f -perm -u+x | sort); }
[[ $(executables "$tmp/tag-tree") == "$(executables "$tmp/unpacked/tockaloo-$version")" ]] \
    || fail "the tarball's executable files are not the tag's"
scripts/release --tarball --output "$tmp/again" "$version" >/dev/null
cmp -s "$tarball" "$tmp/again/tockaloo-$version.tar.xz" || fail "the tarball made again differs"
[[ ! -e $tmp/again/tockaloo-$version.tar.xz.asc ]] || fail "signed with no key given"

echo "- the same version again, and an older one, are refused"
scripts/release --output "$tmp/out" "$version" 2>"$tmp/refused" && fail "v$version released twice"
grep -q "the tag v$version exists already" "$tmp/refused" || fail "$(cat "$tmp/refused")"
scripts/release --output "$tmp/out" 0.0.1 2>"$tmp/refused" && fail "0.0.1 released after $version"
grep -q "0.0.1 is older than $version" "$tmp/refused" || fail "$(cat "$tmp/refused")"

echo "- scripts/package makes the source package from the tag, with the release's signature"
# The project's key made the throw-away one, for the signature scripts/package checks.
cp "$tmp/signing-key.asc" debian/upstream/signing-key.asc
git commit -q -am "The throw-away key"
mkdir build-release
cp "$tarball" "$tarball.asc" build-release/
dsc=$(scripts/package --source "$tmp/source" 2>"$tmp/package.log") || fail "scripts/package: $(cat "$tmp/package.log")"
grep -q "^package: the upstream tarball from the tag v$version$" "$tmp/package.log" \
    || fail "scripts/package said: $(cat "$tmp/package.log")"
cmp -s "$tarball" "$tmp/source/tockaloo_$version.orig.tar.xz" || fail "the .orig.tar.xz is not the release tarball"
cmp -s "$tarball.asc" "$tmp/source/tockaloo_$version.orig.tar.xz.asc" || fail "no signature beside the .orig.tar.xz"
grep -q " tockaloo_$version.orig.tar.xz.asc$" "$dsc" || fail "the .dsc lists no signature"
tar -xJOf "${dsc%.dsc}.debian.tar.xz" debian/source/lintian-overrides \
    | grep -q orig-tarball-missing-upstream-signature && fail "a signed release's source package overrides the missing signature"
cp "$tmp/tampered.tar.xz" "build-release/tockaloo-$version.tar.xz"
cp "$tarball.sha256.asc" "build-release/tockaloo-$version.tar.xz.asc"
scripts/package --source "$tmp/source-bad" >/dev/null 2>"$tmp/package.log" \
    && fail "scripts/package took a signature of something else"
grep -q "is not the project key's signature of the tarball of v$version" "$tmp/package.log" \
    || fail "scripts/package said: $(cat "$tmp/package.log")"
rm -r build-release

echo "- debian/watch finds the release on its page and checks its signature"
python3 -u -m http.server --bind 127.0.0.1 --directory "$tmp/out" 0 >"$tmp/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$tmp/server.log")
    [[ -n $port ]] && break
    sleep 0.05
done
[[ -n $port ]] || fail "the release page was not served: $(cat "$tmp/server.log")"
# The package as it was before the release: the page has a newer version for it.
mkdir -p "$tmp/package"
git archive --prefix=debian/ "v$version~1:debian" | tar -x -C "$tmp/package"
sed -i "s|https://tockaloo.org/releases/|http://127.0.0.1:$port/|" "$tmp/package/debian/watch"
grep -q "127.0.0.1:$port" "$tmp/package/debian/watch" || fail "the watch file names no release page"
cp "$tmp/signing-key.asc" "$tmp/package/debian/upstream/signing-key.asc"
(cd "$tmp/package" && uscan --no-conf --report) >"$tmp/report" 2>&1 || true
cat "$tmp/report"
grep -q "Newest version of tockaloo on remote site is $version, local version is $current" "$tmp/report" \
    || fail "uscan --report did not find $version"
mkdir "$tmp/download" "$tmp/download-tampered"
(cd "$tmp/package" && uscan --no-conf --verbose --destdir "$tmp/download") >"$tmp/uscan" 2>&1 \
    || fail "uscan could not download or verify the release: $(tail -20 "$tmp/uscan")"
# gpgv (Debian 12) says "Good signature"; sopv (Debian 13) names the key that signed.
grep -q "Verifying OpenPGP signature" "$tmp/uscan" && grep -qE "Good signature|$key" "$tmp/uscan" \
    || fail "uscan checked no signature: $(tail -20 "$tmp/uscan")"
cmp -s "$tarball" "$tmp/download/tockaloo_$version.orig.tar.xz" \
    || fail "the .orig.tar.xz is not the release tarball"
echo "  uscan: $(grep -m1 'Good signature' "$tmp/uscan" || grep -m1 "$key" "$tmp/uscan")"
# A tarball changed on the page after its signing is refused.
mv "$tarball" "$tmp/good.tar.xz"
cp "$tmp/tampered.tar.xz" "$tarball"
(cd "$tmp/package" && uscan --no-conf --destdir "$tmp/download-tampered") >"$tmp/uscan" 2>&1 \
    && fail "uscan took a tarball whose signature does not match: $(tail -5 "$tmp/uscan")"
mv "$tmp/good.tar.xz" "$tarball"

echo "- gbp import-orig --uscan onto the DEP-14 branches"
git init -q "$tmp/dep14"
cd "$tmp/dep14"
git config user.signingkey "$key"
git fetch -q "$tmp/clone" "refs/tags/v$version:refs/tags/v$version"
git checkout -q -b debian/latest
cp -r "$tmp/package/debian" .
git add debian
git commit -q -m "The packaging"
git branch upstream/latest "$(git commit-tree -m 'The upstream branch' "$(git mktree </dev/null)")"
gbp import-orig --uscan --no-interactive >"$tmp/gbp" 2>&1 || fail "gbp import-orig: $(tail -20 "$tmp/gbp")"
git tag -v "upstream/$version" >/dev/null 2>&1 || fail "no signed tag upstream/$version: $(git tag -l)"
git merge-base --is-ancestor "v$version" upstream/latest || fail "upstream/latest is not linked to v$version"
[[ -z $(git diff "v$version" upstream/latest -- . ':!debian') ]] || fail "upstream/latest is not the release"
git merge-base --is-ancestor upstream/latest debian/latest || fail "debian/latest did not merge the release"
git show pristine-tar:"tockaloo_$version.orig.tar.xz.asc" >/dev/null 2>&1 \
    || fail "pristine-tar did not keep the signature: $(git ls-tree --name-only pristine-tar)"
mkdir "$tmp/exported"
pristine-tar checkout "$tmp/exported/tockaloo_$version.orig.tar.xz" >/dev/null 2>&1 || fail "pristine-tar checkout"
cmp -s "$tarball" "$tmp/exported/tockaloo_$version.orig.tar.xz" \
    || fail "pristine-tar does not give back the release tarball"
[[ -f CMakeLists.txt && -f debian/watch ]] || fail "debian/latest lacks the release or the packaging"
echo "release $version: tagged, tarball the tag's tree and the same when remade, signed; found, verified and imported as Debian does"
