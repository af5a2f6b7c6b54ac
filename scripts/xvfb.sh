# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the program on an X display of their own.
# avvia_xvfb WIDTHxHEIGHTxDEPTH starts an Xvfb on a free display number,
# exports DISPLAY and leaves the server's id in xvfb_pid for the caller's
# exit trap to end.
avvia_xvfb() {
    local numero
    numero="$(mktemp)"
    Xvfb -displayfd 4 -screen 0 "$1" -nolisten tcp 4>"$numero" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s "$numero" ]] && break; sleep 0.1; done
    if [[ ! -s "$numero" ]]; then
        rm -f "$numero"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$numero")"
    rm -f "$numero"
}
