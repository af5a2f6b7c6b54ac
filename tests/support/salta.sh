# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the shell tests. salta REASON ends the test as skipped (77, the
# SKIP_RETURN_CODE of their ctest entries), or with CI=true, where no skip is
# allowed, as failed.
salta() {
    if [[ "${CI:-}" == true ]]; then
        echo "$1: skipped, and CI=true allows no skip"
        exit 1
    fi
    echo "$1: skipped"
    exit 77
}
