# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/test: its steps, their logs and the closing summary.
# Needs logs (a folder) and passi (every step's name, in order); a step's
# one-line outcome comes from result_NAME LOG STATUS, where there is one.
summary=()
current=
failed_log=

# step NAME[-WHAT] COMMAND...: runs a step with its output shown and logged in
# $logs/NAME.log; on a failure the suite ends there.
step() {
    local name="$1" start=$SECONDS
    shift
    current="$name"
    set +e
    "$@" 2>&1 | tee "$logs/$name.log"
    local status="${PIPESTATUS[0]}"
    set -e
    local result=
    if declare -F "result_${name%%-*}" >/dev/null; then
        result="$("result_${name%%-*}" "$logs/$name.log" "$status")" || true
    fi
    if ((status)) && [[ "$result" != *FAILED* ]]; then
        result="FAILED (exit $status)${result:+: $result}"
    fi
    summary+=("$(printf '%-10s %s (%d s)' "$name" "${result:-done}" $((SECONDS - start)))")
    if ((status)); then
        failed_log="$logs/$name.log"
        exit "$status"
    fi
}

# primi_errori LOG: the first lines that name an error, or the log's last
# lines where none does; indented, at most eight.
primi_errori() {
    local righe
    righe="$(grep -m 8 -E '(^|[^a-z])(error|fatal|FAILED|Error|ERROR|failed)([^a-z]|$)' "$1")" ||
        righe="$(tail -n 8 "$1")"
    sed 's/^/    /' <<<"$righe"
}

# riepilogo STATUS [CLOSING]: the steps run, each with its count; for a
# failed step its first error lines and the steps it left; then what the
# function CLOSING prints (ctest's own closing line), or the step that stopped
# the suite.
riepilogo() {
    local status="$1" closing=
    echo
    echo "== scripts/test: the steps it ran (their output is in ${logs#"$PWD"/})"
    printf '%s\n' "${summary[@]}"
    if [[ -n "$failed_log" ]]; then
        echo "the first errors of $current (${failed_log#"$PWD"/}):"
        primi_errori "$failed_log"
        local rimasti=() dopo=
        for passo in "${passi[@]}"; do
            [[ -n "$dopo" ]] && rimasti+=("$passo")
            [[ "$passo" == "$current" ]] && dopo=1
        done
        ((${#rimasti[@]})) && echo "not run: ${rimasti[*]}"
    fi
    [[ -n "${2:-}" ]] && { closing="$("$2")" || true; }
    if [[ -n "$closing" ]]; then
        echo "$closing"
    elif ((status)); then
        echo "scripts/test: FAILED at $current (exit $status)"
    fi
}
