# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the shell tests. salta REASON ends the test as skipped (77, the
# SKIP_RETURN_CODE of their ctest entries), or with BRENVALO_NO_SKIP=1, where
# no skip is allowed, as failed.
salta() {
    if [[ "${BRENVALO_NO_SKIP:-}" == 1 ]]; then
        echo "$1: skipped, and BRENVALO_NO_SKIP=1 allows no skip"
        exit 1
    fi
    echo "$1: skipped"
    exit 77
}
