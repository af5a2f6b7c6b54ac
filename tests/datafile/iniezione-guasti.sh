#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# iniezione-guasti.sh DRIVER — faults the driver's save with strace. Every
# failure or kill before the rename must leave the data file byte for byte as
# it was, and a reported failure the folder as it was; the next save must
# write the new catalogue and leave no temporary file behind. Two saves at
# once must leave one catalogue and the other as its backup. A save that
# rewrites the file in place (a folder nobody may not write) must leave the
# folder as it was whatever fails, and a full disk found before its truncate
# the file whole. Skipped when strace is missing or cannot trace.
set -uo pipefail
driver="$1"
source "$(dirname "$0")/../support/salta.sh"
command -v strace >/dev/null || salta "strace is not installed"
strace -f -o /dev/null true 2>/dev/null || salta "strace cannot trace here"

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
file="$dir/Brenvalo.Dat"
precedente="$dir/Brenvalo.Dat~"
seme=1
falliti=0

fallisci() { echo "FAIL $1: $2"; falliti=$((falliti + 1)); }

# Whether a save's temporary file is in the folder.
temporanei() { compgen -G "$dir/.Brenvalo.Dat*.tmp" >/dev/null; }

# The reference bytes of the catalogue drawn from a seed, saved elsewhere.
riferimento() { mkdir -p "$dir/rif" && "$driver" salva "$dir/rif/$1.Dat" 1000 "$1" && echo "$dir/rif/$1.Dat"; }

# Saves the next catalogue unfaulted and checks what it left.
salva_e_controlla() {
    local nome="$1"
    seme=$((seme + 1))
    "$driver" salva "$file" 1000 "$seme" || fallisci "$nome" "the next save failed"
    cmp -s "$file" "$(riferimento "$seme")" || fallisci "$nome" "the next save wrote wrong bytes"
    temporanei && fallisci "$nome" "temporary file left after the next save"
}

# The folder's names, without a save's temporary files.
voci() { ls -A "$1" | grep -v '^\.Brenvalo\.Dat.*\.tmp$'; }

# guasto NAME EXPECTED_STATUS STRACE_ARGS...: a fault before the rename.
guasto() {
    local nome="$1" atteso="$2"
    shift 2
    cp "$file" "$dir/vecchio"
    local prima
    prima="$(ls -A "$dir")"
    # In a subshell, so that a kill is not reported on the terminal.
    (strace -f -o /dev/null "$@" "$driver" salva "$file" 1000 $((seme + 100)); exit $?) 2>/dev/null
    local stato=$?
    [[ "$stato" == "$atteso" ]] || fallisci "$nome" "exit status $stato, expected $atteso"
    cmp -s "$file" "$dir/vecchio" || fallisci "$nome" "the data file changed"
    # A reported failure removes what it made at once; a kill cannot.
    if [[ "$atteso" == 137 ]]; then
        temporanei || fallisci "$nome" "the kill left no temporary file to clean up"
        [[ "$(voci "$dir")" == "$(grep -v '^\.Brenvalo\.Dat.*\.tmp$' <<<"$prima")" ]] ||
            fallisci "$nome" "the kill left more than temporary files"
    else
        [[ "$(ls -A "$dir")" == "$prima" ]] || fallisci "$nome" "the folder changed: $(ls -A "$dir")"
    fi
    salva_e_controlla "$nome"
    echo "ok   $nome"
}

"$driver" salva "$file" 1000 "$seme" || { echo "FAIL: the first save"; exit 1; }

guasto "write ENOSPC"       61  -e inject=write:error=ENOSPC
guasto "write EDQUOT"       61  -e inject=write:error=EDQUOT
guasto "write EIO"          57  -e inject=write:error=EIO
guasto "write returns 0"    61  -e inject=write:retval=0
guasto "fdatasync EIO"      57  -e inject=fdatasync:error=EIO
guasto "fdatasync ENOSPC"   61  -e inject=fdatasync:error=ENOSPC
guasto "rename EIO"         57  -e inject=renameat,renameat2:error=EIO
guasto "killed at write"    137 -e inject=write:signal=SIGKILL
guasto "killed at fdatasync" 137 -e inject=fdatasync:signal=SIGKILL
guasto "killed at rename"   137 -e inject=renameat,renameat2:signal=SIGKILL
guasto "killed at the file's rename" 137 -e inject=renameat,renameat2:signal=SIGKILL:when=2

# Where hard links fail, the previous version is kept as a copy.
cp "$file" "$dir/vecchio"
strace -f -o /dev/null -e inject=linkat:error=EXDEV "$driver" salva "$file" 1000 77 2>/dev/null ||
    fallisci "no hard links" "the save failed"
cmp -s "$precedente" "$dir/vecchio" || fallisci "no hard links" "previous version not kept"
[[ "$(stat -c %h "$precedente")" == 1 ]] || fallisci "no hard links" "previous version is a link"
cmp -s "$file" "$(riferimento 77)" || fallisci "no hard links" "wrong bytes saved"
echo "ok   no hard links"

# A backup that cannot be copied keeps the previous one; the file is saved.
cp "$precedente" "$dir/vecchio~"
esito="$(strace -f -o /dev/null -e inject=linkat:error=EXDEV -e inject=write:error=ENOSPC:when=2 \
    "$driver" salva "$file" 1000 79 2>/dev/null)" || fallisci "backup copy fails" "the save failed"
[[ "$esito" == "copia non aggiornata: Brenvalo.Dat~" ]] ||
    fallisci "backup copy fails" "not reported: '$esito'"
cmp -s "$precedente" "$dir/vecchio~" || fallisci "backup copy fails" "the old backup changed"
cmp -s "$file" "$(riferimento 79)" || fallisci "backup copy fails" "wrong bytes saved"
temporanei && fallisci "backup copy fails" "temporary file left"
echo "ok   backup copy fails"

# Two saves at once, the first slowed at its flush: shorter than a save waits
# for another in the same folder, and longer. Either way one catalogue is the
# file, the other its backup, both saves succeed and nothing is left over.
for ritardo in 500000 3000000; do
    nome="two saves at once, ${ritardo}us"
    strace -f -o /dev/null -e inject=fdatasync:delay_enter="$ritardo" \
        "$driver" salva "$file" 1000 81 2>/dev/null &
    primo=$!
    sleep 0.2
    "$driver" salva "$file" 1000 82 || fallisci "$nome" "the second save failed"
    wait "$primo" || fallisci "$nome" "the first save failed"
    if cmp -s "$file" "$(riferimento 81)"; then
        cmp -s "$precedente" "$(riferimento 82)" || fallisci "$nome" "backup is not the other save"
    elif cmp -s "$file" "$(riferimento 82)"; then
        cmp -s "$precedente" "$(riferimento 81)" || fallisci "$nome" "backup is not the other save"
    else
        fallisci "$nome" "the file is neither catalogue"
    fi
    temporanei && fallisci "$nome" "temporary file left"
    echo "ok   $nome"
done

# After the rename the new file is in place, but a folder that cannot be
# flushed makes the save unsafe: it is reported.
strace -f -o /dev/null -e inject=fsync:error=EIO "$driver" salva "$file" 1000 78 2>/dev/null
stato=$?
[[ "$stato" == 57 ]] || fallisci "folder fsync EIO" "exit status $stato, expected 57"
cmp -s "$file" "$(riferimento 78)" || fallisci "folder fsync EIO" "new file not in place"
echo "ok   folder fsync EIO"

# In place: a folder only root may write, a file nobody may. What fails
# leaves the folder as it was, and nothing stops the next save.
if command -v setpriv >/dev/null && [[ "$(id -u)" == 0 ]]; then
    posto="$dir/in-posto"
    mkdir "$posto"
    "$driver" salva "$posto/Brenvalo.Dat" 1000 90 && chown 65534:65534 "$posto/Brenvalo.Dat"
    chmod 0555 "$posto"
    chmod 0755 "$dir"
    come_nessuno=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    in_posto() {
        local nome="in place, $1" atteso="$2"
        shift 2
        cp "$posto/Brenvalo.Dat" "$dir/vecchio"
        (strace -f -o /dev/null "$@" "${come_nessuno[@]}" "$driver" salva "$posto/Brenvalo.Dat" \
            1000 91; exit $?) >/dev/null 2>&1
        local stato=$?
        [[ "$stato" == "$atteso" ]] || fallisci "$nome" "exit status $stato, expected $atteso"
        if [[ -n "${intatto:-}" ]]; then
            cmp -s "$posto/Brenvalo.Dat" "$dir/vecchio" || fallisci "$nome" "the data file changed"
        fi
        [[ "$(ls -A "$posto")" == "Brenvalo.Dat" ]] || fallisci "$nome" "left $(ls -A "$posto")"
        "${come_nessuno[@]}" "$driver" salva "$posto/Brenvalo.Dat" 1000 92 >/dev/null ||
            fallisci "$nome" "the next save failed"
        cmp -s "$posto/Brenvalo.Dat" "$(riferimento 92)" || fallisci "$nome" "wrong bytes saved"
        echo "ok   $nome"
    }
    in_posto "no fault"         0   -e trace=none
    in_posto "write ENOSPC"     61  -e inject=write:error=ENOSPC
    # The room is reserved before the truncate: a full disk found there
    # leaves the file whole; a file system that cannot reserve still saves.
    intatto=1 in_posto "fallocate ENOSPC" 61 -e inject=fallocate:error=ENOSPC
    in_posto "fallocate EOPNOTSUPP" 0 -e inject=fallocate:error=EOPNOTSUPP
    in_posto "fallocate ENOSYS" 0 -e inject=fallocate:error=ENOSYS
    in_posto "write EIO"        57  -e inject=write:error=EIO
    in_posto "ftruncate EIO"    57  -e inject=ftruncate:error=EIO
    in_posto "fdatasync EIO"    57  -e inject=fdatasync:error=EIO
    in_posto "killed at write"  137 -e inject=write:signal=SIGKILL
    chmod 0755 "$posto"
else
    fallisci "in place" "needs root and setpriv to act as nobody"
fi

((falliti == 0)) || { echo "$falliti fault checks failed"; exit 1; }
echo "all fault checks passed"
