#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# tests/support/schermo-wine.sh avvia|ferma FILE EMULATOR... — the
# display of the window tests under Wine: an Xvfb with Openbox managing its
# windows (Wine maps a message box only for a window manager), left running
# for the tests that follow. FILE holds its DISPLAY, which wine.sh reads;
# FILE.pid the ids of the two servers. At the start the window tests' Wine
# prefix is made or brought up to date through the emulator, on the display,
# with Wine's crash dialog off: a program that crashes fails its test with
# a backtrace instead of waiting for a click. Its Wine ends with the display,
# whose loss its desktop process would not survive.
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"
azione="$1" file="$2"
shift 2

ferma() {
    if [[ -f "$file" ]]; then
        BRENVALO_SCHERMO_WINE="$file" "$@" wineserver -k 2>/dev/null || true
    fi
    if [[ -f "$file.pid" ]]; then
        kill $(cat "$file.pid") 2>/dev/null || true
    fi
    rm -f "$file" "$file.pid"
}

case "$azione" in
avvia)
    for comando in Xvfb openbox wmctrl; do
        if ! command -v "$comando" >/dev/null; then
            echo "$comando is missing: scripts/deps test installs it" >&2
            exit 1
        fi
    done
    ferma "$@"
    avvia_xvfb 1280x1024x24
    setsid openbox --sm-disable </dev/null >/dev/null 2>&1 &
    echo "$xvfb_pid $!" >"$file.pid"
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    if ! wmctrl -m >/dev/null 2>&1; then
        echo "Openbox did not start on $DISPLAY" >&2
        ferma "$@"
        exit 1
    fi
    echo "$DISPLAY" >"$file"
    # Wine's servers outlive wineboot: they must not hold ctest's output.
    registro="$(mktemp)"
    if ! { BRENVALO_SCHERMO_WINE="$file" "$@" wineboot --init &&
        BRENVALO_SCHERMO_WINE="$file" "$@" reg add 'HKCU\Software\Wine\WineDbg' \
            /v ShowCrashDialog /t REG_DWORD /d 0 /f; } </dev/null >"$registro" 2>&1; then
        cat "$registro" >&2
        rm -f "$registro"
        ferma "$@"
        exit 1
    fi
    rm -f "$registro"
    ;;
ferma) ferma "$@" ;;
*)
    echo "usage: $0 avvia|ferma FILE EMULATOR..." >&2
    exit 2
    ;;
esac
