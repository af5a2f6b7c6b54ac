#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test as the unprivileged user nobody, for whom the web engine keeps
# its sandbox on. Only root can become nobody; any other user already runs
# the test unprivileged. The build folder may lie where nobody cannot go (a
# clone in /root, mode 0700): the test and the programs it starts are copied,
# at their places relative to the build folder, into a folder of their own
# that nobody can reach, with a home folder of nobody's own beside them.
# Usage: come-nessuno.sh build-folder test [program...]
set -euo pipefail
source "$(dirname "$0")/../support/salta.sh"
[[ "$(id -u)" -eq 0 ]] || salta "not run as root, so the test itself runs unprivileged"
build="$(realpath "$1")"
test="$2"
shift 2

umask 022
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
chmod 755 "$copy"
for file in "$test" "$@"; do
    relative="$(realpath --relative-to="$build" "$file")"
    mkdir -p "$copy/$(dirname "$relative")"
    cp "$file" "$copy/$relative"
done
mkdir "$copy/home"
chown 65534:65534 "$copy/home"

as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$copy/home")
copied="$copy/$(realpath --relative-to="$build" "$test")"
if ! "${as_nobody[@]}" test -x "$copied"; then
    echo "the user nobody cannot reach $copied: a folder on its path (TMPDIR is ${TMPDIR:-/tmp}) does not let nobody in"
    exit 1
fi
cd "$copy/home"
"${as_nobody[@]}" "$copied"
