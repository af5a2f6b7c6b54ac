#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# unita-wine.sh PREFIX CARTELLA EMULATOR... — a school's share, the drive
# letter it is mapped to and a USB stick, as Wine serves them from links of
# its prefix: \\brenvalo-server\scuola and M: are CARTELLA/condivisione, E:
# is CARTELLA/chiavetta, both emptied.
set -euo pipefail
prefisso="$1" cartella="$2"
shift 2
# Made first, as Wine makes a prefix only where there is no folder yet;
# wineboot fails on what a 64-bit-only Wine lacks, and makes it all the same.
[[ -f "$prefisso/system.reg" ]] || "$@" wineboot --init >/dev/null 2>&1 || true
rm -rf "$cartella"
mkdir -p "$cartella/condivisione" "$cartella/chiavetta" "$prefisso/dosdevices/unc/brenvalo-server"
ln -sfn "$cartella/condivisione" "$prefisso/dosdevices/unc/brenvalo-server/scuola"
ln -sfn "$cartella/condivisione" "$prefisso/dosdevices/m:"
ln -sfn "$cartella/chiavetta" "$prefisso/dosdevices/e:"
