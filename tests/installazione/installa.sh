#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built program into an empty prefix.
# Usage: installa.sh build-folder prefix
set -euo pipefail
rm -rf "$2"
cmake --install "$1" --prefix "$2"
