#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# due-computer.sh DRIVER PREFIX EMULATOR... — two computers saving into one
# shared folder, as two Wine prefixes are: their wineservers share no named
# object, as two machines share none, while Wine's byte locks are the Unix
# ones, which both see. The first computer (the emulator's prefix) begins a
# save; the second (PREFIX, made here when missing) must find the folder
# locked, and its own save, which goes on without the lock after the wait,
# must leave the first one's temporary file, so that the first save ends.
set -uo pipefail
driver="$1" prefisso="$2"
shift 2
primo=("$@")
secondo=("${primo[@]/#WINEPREFIX=*/WINEPREFIX=$prefisso}")
source "$(dirname "$0")/../../support/verifiche.sh"
trap '[[ -n "${PRIMO_PID:-}" ]] && kill "$PRIMO_PID" 2>/dev/null; rm -rf "$lavoro"' EXIT

# A new prefix takes a while to make: before any deadline counts.
[[ -f "$prefisso/system.reg" ]] || "${secondo[@]}" wineboot --init >/dev/null 2>&1
cartella="$lavoro/condivisa"
mkdir "$cartella"
windows="Z:${cartella//\//\\}"
file="$windows\\Brenvalo.Dat"
# An earlier file, so that each save keeps the one before it as the backup.
printf '0\r\n' >"$cartella/Brenvalo.Dat"

# A line of the driver, without Windows' line end; empty after a minute.
riga() {
    local letta=""
    read -r -t 60 letta <&"$1" || true
    echo "${letta%$'\r'}"
}
# The driver run on the second computer, its answer.
sul_secondo() { timeout 60 "${secondo[@]}" "$driver" "$@" | tr -d '\r'; }

coproc PRIMO { exec "${primo[@]}" "$driver" salvataggio "$file"; }
if [[ "$(riga "${PRIMO[0]}")" != pronto ]]; then
    sbaglio "the first computer could not begin its save"
    fine ""
fi
temporaneo="$(compgen -G "$cartella/.Brenvalo.Dat.*.tmp")"
[[ -n "$temporaneo" ]] || sbaglio "the first computer's save has no temporary file"

esito="$(sul_secondo provacartella "$windows")"
[[ "$esito" == occupata ]] ||
    sbaglio "the second computer tried the lock the first one holds: $esito, not occupata"
esito="$(sul_secondo salvaunavolta "$file")"
[[ "$esito" == salvato ]] || sbaglio "the second computer's save: $esito"
[[ -n "$temporaneo" && -e "$temporaneo" ]] ||
    sbaglio "the second computer's save removed the first one's temporary file"

echo fine >&"${PRIMO[1]}"
esito="$(riga "${PRIMO[0]}")"
[[ "$esito" == salvato ]] || sbaglio "the first computer's save: ${esito:-no answer}"
[[ "$(cat "$cartella/Brenvalo.Dat")" == "prima parte, seconda parte" ]] ||
    sbaglio "the file is not the first computer's save"
[[ "$(head -n 1 "$cartella/Brenvalo.Dat~" | tr -d '\r')" == 1 ]] ||
    sbaglio "the backup is not the second computer's save"
fine "two computers took turns on the folder's lock"
