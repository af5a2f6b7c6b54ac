#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test as the unprivileged user nobody, for whom the web engine keeps
# its sandbox on. Only root can become nobody; any other user already runs
# the test unprivileged.
# Usage: come-nessuno.sh test [argument...]
source "$(dirname "$0")/../../support/salta.sh"
[[ "$(id -u)" -eq 0 ]] || salta "not run as root, so the test itself runs unprivileged"
exec setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
