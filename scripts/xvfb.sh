# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the program on an X display of their own.
# avvia_xvfb WIDTHxHEIGHTxDEPTH starts an Xvfb on a free display number,
# exports DISPLAY and leaves the server's id in xvfb_pid for the caller's
# exit trap to end. -noreset: by default the server starts afresh whenever
# its last client leaves, and a program that connects in that moment (the
# next test's, after the last one ended) is refused.
avvia_xvfb() {
    local numero
    numero="$(mktemp)"
    Xvfb -displayfd 4 -screen 0 "$1" -nolisten tcp -noreset 4>"$numero" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s "$numero" ]] && break; sleep 0.1; done
    if [[ ! -s "$numero" ]]; then
        rm -f "$numero"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$numero")"
    rm -f "$numero"
    tasti_italiani
}

# The accented letters of an Italian keyboard get keys of their own. xdotool
# types a letter the keymap lacks by lending it a key for the one keystroke
# and taking it back at once; a program that reads the map after that has
# lost the letter.
tasti_italiani() {
    command -v xmodmap >/dev/null || return 0
    local liberi lettera
    liberi=($(xmodmap -pke | awk '$NF == "=" && $2 > 8 { print $2 }'))
    for lettera in "agrave Agrave" "egrave Egrave" "eacute Eacute" "igrave Igrave" \
        "ograve Ograve" "ugrave Ugrave"; do
        xmodmap -e "keycode ${liberi[0]} = $lettera"
        liberi=("${liberi[@]:1}")
    done
}
