# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the shell tests that check several things in one run: a folder
# of their own in $lavoro, gone at the end; sbaglio MESSAGE... says a fault
# and counts it; fine MESSAGE ends the test, failed when it counted one.
lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
errori=0
sbaglio() {
    echo "$*"
    errori=$((errori + 1))
}
fine() {
    ((errori == 0)) || exit 1
    echo "$1"
}
