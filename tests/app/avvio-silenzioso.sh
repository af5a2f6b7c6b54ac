#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# An ordinary start prints nothing, also where the environment names no
# runtime folder (root in a terminal): the program starts, shows its window
# with nothing on its standard error, and leaves Qt's runtime folder as Qt
# wants it.
# Usage: avvio-silenzioso.sh program
set -euo pipefail
source "$(dirname "$0")/../support/salta.sh"
[[ -n "${DISPLAY:-}" ]] || salta "no X display: DISPLAY is not set"
command -v xdotool >/dev/null || salta "xdotool is not installed"

work="$(mktemp -d)"
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/cartella"
cd "$work/cartella"
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$1" 2>"$work/errori" &
pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; then
    echo "the program showed no window within 30 s"
    cat "$work/errori"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

if [[ -s "$work/errori" ]]; then
    echo "the program printed on its start:"
    cat "$work/errori"
    exit 1
fi
runtime="$work/tmp/runtime-$(id -un)"
[[ "$(stat -c '%a %u' "$runtime" 2>&1)" == "700 $(id -u)" ]] ||
    { echo "Qt's runtime folder is not this user's with mode 0700: $(ls -ld "$runtime" 2>&1)"; exit 1; }
echo "the program started in silence, with $runtime as its runtime folder"
