#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# unita-wine.sh PREFIX CARTELLA — a school's share, the drive letter it is
# mapped to and a USB stick, as Wine serves them from links of its prefix:
# \\brenvalo-server\scuola and M: are CARTELLA/condivisione, E: is
# CARTELLA/chiavetta, both emptied.
set -euo pipefail
prefisso="$1" cartella="$2"
rm -rf "$cartella"
mkdir -p "$cartella/condivisione" "$cartella/chiavetta" "$prefisso/dosdevices/unc/brenvalo-server"
ln -sfn "$cartella/condivisione" "$prefisso/dosdevices/unc/brenvalo-server/scuola"
ln -sfn "$cartella/condivisione" "$prefisso/dosdevices/m:"
ln -sfn "$cartella/chiavetta" "$prefisso/dosdevices/e:"
