#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/sources in a source archive, where there is no git to ask: a copy
# of the tracked files, with a build folder of another name (the sources of
# a configure and a .cpp of its own inside), the catalogue scripts/run saved
# with its previous copy, and one saved under another name, lists exactly
# the tracked files.
# Usage: sorgenti.sh source-root
set -euo pipefail
sorgenti="$1"
lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
(cd "$sorgenti" && scripts/sources) >"$lavoro/attesi"
albero="$lavoro/archivio"
mkdir -p "$albero"
(cd "$sorgenti" && scripts/sources -z | xargs -0 cp --parents -t "$albero")
mkdir -p "$albero/mia-build/CMakeFiles" "$albero/docs/prova"
touch "$albero/mia-build/CMakeCache.txt" "$albero/mia-build/CMakeFiles/generato.cpp" \
    "$albero/Brenvalo.Dat" "$albero/Brenvalo.Dat~" "$albero/docs/prova/scuola.DAT"
(cd "$albero" && scripts/sources) >"$lavoro/trovati"
if ! diff "$lavoro/attesi" "$lavoro/trovati"; then
    echo "without git, scripts/sources lists other files than the tracked ones (> above)"
    exit 1
fi
echo "without git, scripts/sources lists the $(wc -l <"$lavoro/attesi") tracked files alone"
