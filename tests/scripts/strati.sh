#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/strati on a small tree of four layers, which it learns from their
# CMakeLists.txt: comandi/ links datafile/, which links core/; qt/ links Qt;
# datafile/SistemaPosix.cpp is a side of the system seam.
# Each case writes comandi/C.cpp (and may link comandi/ to qt/ too) and
# expects a pass or the line that names the fault.
# Usage: strati.sh source-root
set -euo pipefail
sorgenti="$1"
source "$(dirname "$0")/../support/verifiche.sh"
albero="$lavoro"
mkdir -p "$albero"/{scripts,core,datafile,comandi,qt}
cp "$sorgenti/scripts/strati" "$sorgenti/scripts/sources" "$albero/scripts/"
echo 'add_library(brenvalo_core STATIC A.h)' >"$albero/core/CMakeLists.txt"
printf 'add_library(brenvalo_datafile STATIC D.h)\ntarget_link_libraries(brenvalo_datafile\n    PUBLIC brenvalo_core)\n' \
    >"$albero/datafile/CMakeLists.txt"
printf 'add_library(brenvalo_qt STATIC Q.h)\ntarget_link_libraries(brenvalo_qt PUBLIC brenvalo_core Qt6::Widgets)\n' \
    >"$albero/qt/CMakeLists.txt"
echo '#pragma once' >"$albero/core/A.h"
printf '#pragma once\n#include "core/A.h"\n' >"$albero/datafile/D.h"
printf '#include <unistd.h>\n#include <windows.h>\n#include "datafile/D.h"\n' >"$albero/datafile/SistemaPosix.cpp"
printf '#pragma once\n#include <QString>\n' >"$albero/qt/Q.h"

# caso NAME LINKS CONTENT EXPECTED: EXPECTED is "" for a pass.
caso() {
    printf 'add_library(brenvalo_comandi STATIC C.cpp)\ntarget_link_libraries(brenvalo_comandi PUBLIC %s)\n' \
        "$2" >"$albero/comandi/CMakeLists.txt"
    printf '%b\n' "$3" >"$albero/comandi/C.cpp"
    local uscita stato=0
    uscita="$("$albero/scripts/strati" 2>&1)" || stato=$?
    if [[ -z "$4" ]]; then
        ((stato == 0)) || sbaglio "$1: refused: $uscita"
    elif ((stato == 0)) || ! grep -qF -- "$4" <<<"$uscita"; then
        sbaglio "$1: expected \"$4\", got (exit $stato): $uscita"
    fi
}

datafile=brenvalo_datafile
caso "a layer below, through another" $datafile '#include "datafile/D.h"\n#include "core/A.h"' ""
caso "the algorithm std::remove, a member remove, a comment" $datafile \
    '#include <algorithm>\n#include <string>\n// rename("a", "b") is the data file layer'"'"'s\nvoid f(std::string& s, L& l) { s.erase(std::remove(s.begin(), s.end(), 1), s.end()); l.remove(2); }' ""
caso "a layer it does not link" $datafile '#include "qt/Q.h"' \
    'comandi/C.cpp (comandi/) includes "qt/Q.h", a layer it does not build on (comandi/ links datafile)'
caso "the same once CMake links it" "$datafile brenvalo_qt" '#include "qt/Q.h"' ""
caso "Qt in a layer free of it" $datafile '#include <QString>' \
    "comandi/C.cpp: includes <QString> in a layer free of Qt"
for intestazione in cstdio stdio.h csignal signal.h spawn.h poll.h unistd.h sys/stat.h filesystem; do
    caso "<$intestazione>" $datafile "#include <$intestazione>" \
        "comandi/C.cpp: includes <$intestazione>, which only the data file layer's system seam may"
done
caso "std::rename" $datafile '#include <string>\nvoid f() { std::rename("a", "b"); }' \
    "comandi/C.cpp: calls std::rename, which touches files"
caso "::remove of a path" $datafile 'void f() { ::remove("a"); }' "comandi/C.cpp: calls ::remove"
caso "fopen" $datafile 'void f() { auto* g = fopen("a", "r"); }' "comandi/C.cpp: calls fopen"
caso "a system header in a side of the data file layer's seam" $datafile '#include "datafile/D.h"' ""
printf '#pragma once\n#include <sys/stat.h>\n' >"$albero/datafile/E.h"
caso "a system header in a header of the data file layer" $datafile '' \
    "datafile/E.h: includes <sys/stat.h>, which only the data file layer's system seam may"
rm "$albero/datafile/E.h"

fine "strati reads the layers from CMake and refuses the upward includes, the system headers and the file calls"
