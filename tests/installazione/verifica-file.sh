#!/bin/bash
# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# What an install holds and whether a desktop accepts it: the program and its
# web page helper with every library they need, the icon at
# each size in the hicolor theme, the desktop entry and the AppStream
# metainfo, and that these name one another rightly; the manual pages, the
# copyright and the changelog; the guide as a web page with its pictures.
# Usage: verifica-file.sh prefix bindir libdir datadir mandir
set -euo pipefail
prefisso="$1" bin="$1/$2" lib="$1/$3" dati="$1/$4" manuale="$1/$5"
errori=0
sbaglio() { echo "$*"; errori=$((errori + 1)); }

programma="$bin/brenvalo"
aiutante="$lib/brenvalo/brenvalo-web"
voce="$dati/applications/$BRENVALO_VOCE_DESKTOP.desktop"
metainfo="$dati/metainfo/$BRENVALO_VOCE_DESKTOP.metainfo.xml"
icone="$dati/icons/hicolor"
doc="$dati/doc/brenvalo"
guida="$dati/brenvalo/guida"
pagine=("$manuale/man1/brenvalo.1.gz" "$manuale/it/man1/brenvalo.1.gz")

[[ -x "$programma" ]] || sbaglio "no program at $programma"
[[ -x "$aiutante" ]] || sbaglio "no web page helper at $aiutante"
for file in "$programma" "$aiutante"; do
    [[ -f "$file" ]] || continue
    if ldd "$file" | grep -q "not found"; then
        sbaglio "$file needs libraries that are missing:"
        ldd "$file" | grep "not found"
    fi
done

# Each picture is as large as the folder it lies in says.
for lato in 16 22 24 32 48 64 128 256; do
    png="$icone/${lato}x${lato}/apps/brenvalo.png"
    if [[ ! -f "$png" ]]; then
        sbaglio "no icon at $png"
        continue
    fi
    misura="$(identify -format '%m %wx%h' "$png")"
    [[ "$misura" == "PNG ${lato}x${lato}" ]] || sbaglio "$png is $misura"
done
svg="$icone/scalable/apps/brenvalo.svg"
if [[ ! -f "$svg" ]]; then
    sbaglio "no icon at $svg"
elif ! rsvg-convert -w 48 "$svg" >/dev/null; then
    sbaglio "$svg does not render"
fi
# Other programs' icons share the theme folder: it must not gain a cache or
# an index of ours.
extra="$(find "$icone" -type f ! -name 'brenvalo.png' ! -name 'brenvalo.svg')"
[[ -z "$extra" ]] || sbaglio "unexpected files in the icon theme: $extra"

if [[ -f "$voce" ]]; then
    desktop-file-validate --no-hints "$voce" || sbaglio "$voce does not validate"
    chiave() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$voce"; }
    [[ -x "$bin/$(chiave Exec)" ]] || sbaglio "Exec=$(chiave Exec) is not the installed program"
    [[ -f "$icone/48x48/apps/$(chiave Icon).png" ]] ||
        sbaglio "Icon=$(chiave Icon) is not the installed icon"
else
    sbaglio "no desktop entry at $voce"
fi

if [[ -f "$metainfo" ]]; then
    appstreamcli validate --no-net "$metainfo" || sbaglio "$metainfo does not validate"
    grep -q "<launchable type=\"desktop-id\">$(basename "$voce")</launchable>" "$metainfo" ||
        sbaglio "the metainfo does not launch $(basename "$voce")"
    grep -q "<binary>brenvalo</binary>" "$metainfo" ||
        sbaglio "the metainfo does not name the program brenvalo"
else
    sbaglio "no metainfo at $metainfo"
fi

# man shows each page without a warning, as lintian asks it.
for pagina in "${pagine[@]}"; do
    if [[ ! -f "$pagina" ]]; then
        sbaglio "no manual page at $pagina"
        continue
    fi
    avvisi="$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)"
    [[ -z "$avvisi" ]] || sbaglio "$pagina: $avvisi"
done
for file in copyright changelog.gz; do
    [[ -f "$doc/$file" ]] || sbaglio "no $file in $doc"
done
if [[ -f "$doc/changelog.gz" ]]; then
    [[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Source)" == brenvalo ]] ||
        sbaglio "$doc/changelog.gz is no Debian changelog of brenvalo"
fi

[[ -f "$guida/index.html" ]] || sbaglio "no guide at $guida/index.html"

# Nothing outside the places above.
while IFS= read -r file; do
    case "$file" in
    "$programma" | "$aiutante" | "$voce" | "$metainfo" | "$icone"/* | "$doc"/* | "$guida"/*.png | \
        "$guida/index.html" | "${pagine[0]}" | "${pagine[1]}") ;;
    *) sbaglio "unexpected file installed: $file" ;;
    esac
done < <(find "$prefisso" -type f)

if ((errori)); then
    echo "$errori faults in the install at $prefisso"
    exit 1
fi
echo "the install at $prefisso is complete and validates"
