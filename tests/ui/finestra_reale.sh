#!/bin/bash
# Drives the real program on an X display with real key events: adds a record
# through the keyboard, saves, and checks the data file byte for byte.
# Usage: finestra_reale.sh path/to/brenvalo
# With BRENVALO_SCREENSHOT_DIR set, it also saves a picture of the window
# showing a record there, as form1.png.
set -euo pipefail
programma="$(realpath "$1")"

if [[ -z "${DISPLAY:-}" ]]; then
    echo "DISPLAY is not set: skipped"
    exit 77
fi
for comando in xdotool python3; do
    command -v "$comando" >/dev/null || { echo "$comando is missing: skipped"; exit 77; }
done

cartella="$(mktemp -d)"
pid=
fine() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    rm -rf "$cartella"
}
trap fine EXIT

# Two records, as the program itself writes them.
printf '2\r\n"A1"\r\n"Bianchi"\r\n"Primo"\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n\r\n' \
    >"$cartella/Brenvalo.Dat"
printf '"A2"\r\n"Verdi"\r\n"Secondo"\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n\r\n' \
    >>"$cartella/Brenvalo.Dat"

(cd "$cartella" && exec "$programma") &
pid=$!

finestra() { # name: prints the id of the program's window with that caption
    local id
    for _ in $(seq 100); do
        id="$(xdotool search --all --pid "$pid" --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)" || true
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named '$1'" >&2
    return 1
}
tasti() { # the window must have the keyboard focus before each burst
    xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers --delay 30 "$@"
}
scrivi() {
    xdotool windowfocus --sync "$id"
    xdotool type --clearmodifiers --delay 20 "$1"
}

id="$(finestra "Brenvalo biblioteca")"
sleep 0.3

# Placed by the program itself: no window manager moves it here. The client
# area, 430 x 318 below the menu bar, starts at 166,208: the window's bottom
# edge is at 208 + 318.
eval "$(xdotool getwindowgeometry --shell "$id")"
if [[ "$X,$((Y + HEIGHT)),$WIDTH" != "166,526,430" ]] || ((Y >= 208)); then
    echo "the window is at $X,$Y, $WIDTH x $HEIGHT; expected its client area at 166,208, 430 x 318"
    exit 1
fi

# Inserisci, then the eleven boxes in Tab order: TextNote comes seventh.
tasti ctrl+i
campi=("C3" "Neri" 'Il "sole"' "Einaudi" "1999" "Romanzo" "Perché" "1/2" "3/4" "Rosa" "2B")
for i in "${!campi[@]}"; do
    scrivi "${campi[$i]}"
    tasti Tab
done
# The focus is now on Ok.
tasti space
tasti ctrl+s

atteso="$cartella/atteso"
{
    printf '3\r\n'
    printf '"A1"\r\n"Bianchi"\r\n"Primo"\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n\r\n'
    printf '"C3"\r\n"Neri"\r\n"Il \x93sole\x94"\r\n"Einaudi"\r\n"1999"\r\n"Romanzo"\r\n'
    printf '"1/2"\r\n"3/4"\r\n"Rosa"\r\n"2B"\r\n"Perch\xe9"\r\n\r\n'
    printf '"A2"\r\n"Verdi"\r\n"Secondo"\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n""\r\n\r\n'
} >"$atteso"

for _ in $(seq 50); do
    cmp -s "$atteso" "$cartella/Brenvalo.Dat" && break
    sleep 0.1
done
if ! cmp -s "$atteso" "$cartella/Brenvalo.Dat"; then
    echo "Brenvalo.Dat differs from what was typed:"
    diff <(od -c "$atteso") <(od -c "$cartella/Brenvalo.Dat") || true
    exit 1
fi
echo "the typed record was saved at its place in author order"

# Visualizza: record 1 on screen.
tasti ctrl+v
if [[ -n "${BRENVALO_SCREENSHOT_DIR:-}" ]]; then
    sleep 0.5
    import -window "$id" "$BRENVALO_SCREENSHOT_DIR/form1.png"
    echo "picture saved in $BRENVALO_SCREENSHOT_DIR/form1.png"
fi

# Esci asks first; the box takes the keyboard itself, Yes is its default.
tasti ctrl+e
finestra Esci >/dev/null
sleep 0.3
xdotool key --clearmodifiers Return
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after Esci"
    exit 1
fi
wait "$pid" || { echo "the program ended with status $?"; pid=; exit 1; }
pid=
echo "Esci ended the program"
