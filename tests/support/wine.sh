#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# tests/support/wine.sh WINEPREFIX QT PROGRAM [ARGS...] — the windows preset's
# emulator: runs a Windows test program under Wine in the build folder's own
# prefix, with no display, finding the DLLs of the Qt in folder QT and of
# MinGW-w64 where they were built. A window test names in
# BRENVALO_SCHERMO_WINE the file that holds its X display, and runs in a
# prefix of its own: the desktop process of a Wine started without a display
# could show no window. WINEPATH's list is Windows' own, split at
# semicolons, which a CMake list of the emulator's arguments cannot hold.
set -euo pipefail
prefisso="$1" qt="$2"
shift 2
gcc="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
pthread="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
export WINEPREFIX="$prefisso" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="Z:$qt/bin;Z:$gcc;Z:$pthread"
unset WAYLAND_DISPLAY
if [[ -n "${BRENVALO_SCHERMO_WINE:-}" ]]; then
    DISPLAY="$(cat "$BRENVALO_SCHERMO_WINE")"
    export DISPLAY WINEPREFIX="$prefisso-finestre"
else
    unset DISPLAY
fi
# The prefix's server is a program of its own, not one for wine to run.
if [[ "${1:-}" == wineserver ]]; then
    shift
    exec wineserver "$@"
fi
exec wine "$@"
