#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/test's summary when a step fails: the step marked FAILED, its first
# error lines (a compile error among others, or the log's end where no line
# names one), the steps it left undone, and the suite's own last line.
# Usage: riepilogo.sh source-root
set -euo pipefail
sorgenti="$1"
source "$(dirname "$0")/../support/verifiche.sh"

# suite COMMAND: a suite of four steps whose second runs COMMAND; its summary.
suite() {
    rm -rf "$lavoro/logs"
    mkdir "$lavoro/logs"
    local stato=0
    (
        logs="$lavoro/logs"
        passi=(deps build fuzz ctest)
        source "$sorgenti/scripts/passi.sh"
        trap 'riepilogo $?' EXIT
        step deps true
        step build bash -c "$1"
        step fuzz true
    ) >"$lavoro/uscita" 2>&1 || stato=$?
    ((stato == 3)) || sbaglio "the suite ended with $stato, not the failed step's 3"
    sed -n '/^== scripts\/test/,$p' "$lavoro/uscita"
}

contiene() { # contiene SUMMARY TEXT
    grep -qF -- "$2" <<<"$1" || sbaglio "the summary lacks \"$2\":" "$1"
}

riassunto="$(suite 'for i in $(seq 30); do echo "[$i/90] Building CXX object x$i.o"; done
    echo "Testo.cpp:12:5: error: no member named '\''Upper'\'' in namespace '\''std'\''"
    echo "1 error generated."; seq 40; exit 3')"
contiene "$riassunto" "build      FAILED (exit 3)"
contiene "$riassunto" "    Testo.cpp:12:5: error: no member named 'Upper' in namespace 'std'"
contiene "$riassunto" "not run: fuzz ctest"
contiene "$riassunto" "scripts/test: FAILED at build (exit 3)"
grep -q '^deps .*done' <<<"$riassunto" || sbaglio "the step run before is not listed:" "$riassunto"
if grep -q 'Building CXX object\|^fuzz ' <<<"$riassunto"; then
    sbaglio "the summary shows lines that are no error, or a step not run:" "$riassunto"
fi

# No line names an error: the log's end stands for it.
riassunto="$(suite 'seq 100; echo "the disk is full"; exit 3')"
contiene "$riassunto" "    the disk is full"
contiene "$riassunto" "    94"
grep -q '^    93$' <<<"$riassunto" && sbaglio "more than the log's last eight lines:" "$riassunto"

fine "a failed step shows its first errors, or its last lines, and the steps not run"
