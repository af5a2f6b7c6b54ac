#!/bin/bash
# Installs the built program into an empty prefix.
# Usage: installa.sh build-folder prefix
set -euo pipefail
rm -rf "$2"
cmake --install "$1" --prefix "$2"
