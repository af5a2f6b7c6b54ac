#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# A release bumped in a copy of the sources: the top CMakeLists.txt's version
# and day, and the changelog's top entry. The configure refuses the bump
# while the changelog lags; then the About box's line, the metainfo, both
# manual pages and the package tell the new release and nothing of the build
# the old one. No source but those two writes the version.
# Usage: versione.sh source-root
set -euo pipefail
sorgenti="$1"
source "$(dirname "$0")/../support/verifiche.sh"

vecchia="$(sed -n 's/^project(Brenvalo VERSION \([0-9.]*\) .*/\1/p' "$sorgenti/CMakeLists.txt")"
[[ -n "$vecchia" ]] || { echo "CMakeLists.txt: no project(Brenvalo VERSION ...)"; exit 1; }
parola="\\b${vecchia//./\\.}\\b"

# Written once: a second place would not follow a bump.
altrove="$(cd "$sorgenti" && scripts/sources -z | xargs -0 grep -lP "$parola" -- |
    grep -vx 'CMakeLists.txt\|packaging/changelog' || true)"
[[ -z "$altrove" ]] || sbaglio "the version $vecchia is written in:" $altrove

albero="$lavoro/albero"
mkdir "$albero"
(cd "$sorgenti" && scripts/sources -z | xargs -0 cp --parents -t "$albero")
sed -i -e "s/^project(Brenvalo VERSION $vecchia /project(Brenvalo VERSION 9.8.7 /" \
    -e 's/^set(BRENVALO_DATA_RILASCIO .*)/set(BRENVALO_DATA_RILASCIO 2031-08-15)/' \
    "$albero/CMakeLists.txt"
configura() { cmake -S "$albero" -B "$lavoro/build" -G Ninja -DBUILD_TESTING=OFF >"$lavoro/log" 2>&1; }

if configura; then
    sbaglio "the configure took 9.8.7 with the changelog still at $vecchia"
elif ! grep -q "its top entry is $vecchia, the project 9.8.7" "$lavoro/log"; then
    sbaglio "the configure failed, but not on the changelog:" "$(cat "$lavoro/log")"
fi

firma="$(grep -m1 '^ -- ' "$albero/packaging/changelog")"
{
    printf 'brenvalo (9.8.7) stable; urgency=medium\n\n  * A release.\n\n%s\n\n' "$firma"
    cat "$sorgenti/packaging/changelog"
} >"$albero/packaging/changelog"
rm -rf "$lavoro/build"
configura || { cat "$lavoro/log"; echo "the configure of 9.8.7 failed"; exit 1; }

b="$lavoro/build"
dice() { # dice FILE TEXT WHAT
    [[ -f "$1" ]] || { sbaglio "$3: no file ${1#"$b"/}"; return; }
    grep -qF "$2" "$1" || sbaglio "$3 does not say $2: $(grep -m1 -i 'versi\|\.TH\|release' "$1")"
}
dice "$b/strati/qt-configurati/qt/Autore.h" '"Versione 9.8.7 Agosto 2031"' "the About box"
dice "$(echo "$b"/data/*.metainfo.xml)" '<release version="9.8.7" date="2031-08-15"/>' \
    "the metainfo"
dice "$b/packaging/pagine/brenvalo.1" '"Brenvalo biblioteca 9.8.7"' "the manual page"
dice "$b/packaging/pagine/brenvalo.it.1" '"Brenvalo biblioteca 9.8.7"' "the Italian manual page"
dice "$b/CPackConfig.cmake" 'set(CPACK_PACKAGE_VERSION "9.8.7")' "the package"
vecchi="$(grep -rlP "$parola" "$b" --exclude=log --exclude-dir=CMakeFiles || true)"
[[ -z "$vecchi" ]] || sbaglio "the build of 9.8.7 still says $vecchia in:" $vecchi

fine "9.8.7 of August 2031 reaches the About box, the metainfo, both manual pages and the package"
