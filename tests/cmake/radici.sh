#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# The include roots in a build folder configured before: one that held a
# link to the source folder, as they once did, gets headers of its own and
# the sources stay as they are; a header removed since leaves no forwarder.
# Usage: radici.sh source-root
set -euo pipefail
sorgenti="$1"
source "$(dirname "$0")/../support/verifiche.sh"
progetto="$lavoro/progetto"
mkdir -p "$progetto/strato" "$progetto/cmake"
cp "$sorgenti/cmake/BrenvaloStrati.cmake" "$progetto/cmake/"
cat >"$progetto/CMakeLists.txt" <<'FINE'
cmake_minimum_required(VERSION 3.25)
project(radici NONE)
include(cmake/BrenvaloStrati.cmake)
add_subdirectory(strato)
FINE
echo 'add_library(strato INTERFACE)
brenvalo_strato(strato)' >"$progetto/strato/CMakeLists.txt"
printf '#pragma once\nint a();\n' >"$progetto/strato/A.h"
printf '#pragma once\nint b();\n' >"$progetto/strato/B.h"
costruzione="$lavoro/costruzione"
mkdir -p "$costruzione/strati/strato"
ln -s "$progetto/strato" "$costruzione/strati/strato/strato"

cmake -S "$progetto" -B "$costruzione" >/dev/null
grep -qx 'int a();' "$progetto/strato/A.h" || sbaglio "the source header was written over: $(cat "$progetto/strato/A.h")"
[[ -L "$costruzione/strati/strato/strato" ]] && sbaglio "the old link is still there"
grep -qF "#include \"$progetto/strato/A.h\"" "$costruzione/strati/strato/strato/A.h" ||
    sbaglio "no forwarder for A.h"

rm "$progetto/strato/B.h"
cmake -S "$progetto" -B "$costruzione" >/dev/null
[[ -e "$costruzione/strati/strato/strato/B.h" ]] && sbaglio "a forwarder for the removed B.h is left"
[[ -e "$costruzione/strati/strato/strato/A.h" ]] || sbaglio "the forwarder for A.h went too"

fine "an include root configured before gets its own headers and none for a header gone"
