#!/bin/bash
# iniezione-guasti.sh DRIVER — faults the driver's save with strace. Every
# failure or kill before the rename must leave the data file byte for byte as
# it was; the next save must write the new catalogue and leave no temporary
# file behind. Exits 77 (skipped) when strace is missing or cannot trace.
set -uo pipefail
driver="$1"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
strace -f -o /dev/null true 2>/dev/null || { echo "SKIP: strace cannot trace here"; exit 77; }

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
file="$dir/Brenvalo.Dat"
temporaneo="$dir/.Brenvalo.Dat.tmp"
precedente="$dir/Brenvalo.Dat~"
seme=1
falliti=0

fallisci() { echo "FAIL $1: $2"; falliti=$((falliti + 1)); }

# The reference bytes of the catalogue drawn from a seed, saved elsewhere.
riferimento() { mkdir -p "$dir/rif" && "$driver" salva "$dir/rif/$1.Dat" 1000 "$1" && echo "$dir/rif/$1.Dat"; }

# Saves the next catalogue unfaulted and checks what it left.
salva_e_controlla() {
    local nome="$1"
    seme=$((seme + 1))
    "$driver" salva "$file" 1000 "$seme" || fallisci "$nome" "the next save failed"
    cmp -s "$file" "$(riferimento "$seme")" || fallisci "$nome" "the next save wrote wrong bytes"
    [[ -e "$temporaneo" ]] && fallisci "$nome" "temporary file left after the next save"
}

# guasto NAME EXPECTED_STATUS STRACE_ARGS...: a fault before the rename.
guasto() {
    local nome="$1" atteso="$2"
    shift 2
    cp "$file" "$dir/vecchio"
    # In a subshell, so that a kill is not reported on the terminal.
    (strace -f -o /dev/null "$@" "$driver" salva "$file" 1000 $((seme + 100)); exit $?) 2>/dev/null
    local stato=$?
    [[ "$stato" == "$atteso" ]] || fallisci "$nome" "exit status $stato, expected $atteso"
    cmp -s "$file" "$dir/vecchio" || fallisci "$nome" "the data file changed"
    # A reported failure removes its temporary file at once; a kill cannot.
    if [[ "$atteso" == 137 ]]; then
        [[ -e "$temporaneo" ]] || fallisci "$nome" "the kill left no temporary file to clean up"
    else
        [[ -e "$temporaneo" ]] && fallisci "$nome" "temporary file left"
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

# Where hard links fail, the previous version is kept as a copy.
cp "$file" "$dir/vecchio"
strace -f -o /dev/null -e inject=linkat:error=EXDEV "$driver" salva "$file" 1000 77 2>/dev/null ||
    fallisci "no hard links" "the save failed"
cmp -s "$precedente" "$dir/vecchio" || fallisci "no hard links" "previous version not kept"
[[ "$(stat -c %h "$precedente")" == 1 ]] || fallisci "no hard links" "previous version is a link"
cmp -s "$file" "$(riferimento 77)" || fallisci "no hard links" "wrong bytes saved"
echo "ok   no hard links"

# After the rename the new file is in place, but a folder that cannot be
# flushed makes the save unsafe: it is reported.
strace -f -o /dev/null -e inject=fsync:error=EIO "$driver" salva "$file" 1000 78 2>/dev/null
stato=$?
[[ "$stato" == 57 ]] || fallisci "folder fsync EIO" "exit status $stato, expected 57"
cmp -s "$file" "$(riferimento 78)" || fallisci "folder fsync EIO" "new file not in place"
echo "ok   folder fsync EIO"

((falliti == 0)) || { echo "$falliti fault checks failed"; exit 1; }
echo "all fault checks passed"
