#!/bin/bash
# The installed program on an X display: it starts from its prefix, and the
# About box's credit line opens the web page window through the module that
# the program finds beside it in that prefix, not in the build tree.
# Usage: avvio-installato.sh prefix bindir libdir datadir
set -euo pipefail
prefisso="$(realpath "$1")"
programma="$prefisso/$2/brenvalo"
modulo="$prefisso/$3/brenvalo/libbrenvalo_web.so"
voce="$prefisso/$4/applications/it.brenvalo.Biblioteca.desktop"

source "$(dirname "$0")/../support/salta.sh"
[[ -n "${DISPLAY:-}" ]] || salta "DISPLAY is not set"
for comando in xdotool xprop; do
    command -v "$comando" >/dev/null || salta "$comando is missing"
done

cartella="$(mktemp -d)"
pid=
fine() {
    [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null || true
    rm -rf "$cartella"
}
trap fine EXIT

# Chromium refuses its sandbox to root; the page itself is never fetched.
[[ "$(id -u)" -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS=--proxy-server=127.0.0.1:9
(cd "$cartella" && exec "$programma") &
pid=$!

finestra() { # title pattern, tries: prints the id of the program's window
    local id
    for _ in $(seq "$2"); do
        id="$(xdotool search --all --pid "$pid" --onlyvisible --name "$1" 2>/dev/null | head -n1)" || true
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; return 1; }
        sleep 0.1
    done
    echo "no window named '$1'" >&2
    return 1
}

form1="$(finestra '^Brenvalo biblioteca$' 100)"
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "the installed program ended by itself"; exit 1; }
echo "the installed program runs"

# The desktop ties the window to its entry, and so to its icon, by its class.
classe="$(sed -n 's/^StartupWMClass=//p' "$voce")"
if ! xprop -id "$form1" WM_CLASS | grep -qF "\"$classe\""; then
    echo "the window's class is not the entry's StartupWMClass=$classe:"
    xprop -id "$form1" WM_CLASS
    exit 1
fi

# The menu bar's "&?" entry, then a click on the credit line (Label2 at
# 840, 1080 twips: 56, 72 pixels).
xdotool windowfocus --sync "$form1"
xdotool key --clearmodifiers alt+question
informazioni="$(finestra '^Informazioni$' 50)"
sleep 0.3
xdotool mousemove --window "$informazioni" 66 78 click 1

for _ in $(seq 300); do
    if xdotool search --all --pid "$pid" --onlyvisible --name ' - Pubblicazioni didattiche$' >/dev/null; then
        if ! grep -qF "$modulo" "/proc/$pid/maps"; then
            echo "the web page window opened, but not through $modulo:"
            grep -F libbrenvalo_web "/proc/$pid/maps" || true
            exit 1
        fi
        echo "the web page window opened through $modulo"
        exit 0
    fi
    if xdotool search --all --pid "$pid" --onlyvisible --name '^Errore$' >/dev/null; then
        echo "the program could not load its web page module"
        exit 1
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program ended after the click"; exit 1; }
    sleep 0.1
done
echo "no web page window within 30 seconds of the click"
exit 1
