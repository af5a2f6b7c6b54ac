# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The pictures committed in docs/ are the ones scripts/screenshots takes of
the program now, within a small pixel tolerance: a change to a window that
shows in a picture must bring a new picture with it.
Usage: immagini-attuali.py SCREENSHOTS BRENVALO DOCS"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from driver import controlla_ambiente  # noqa: E402

# A pixel counts as changed past this colour distance, and the picture as
# stale past this share of changed pixels: font hinting may move an edge.
SFUMATURA = "3%"
QUOTA = 0.002


def pixel_diversi(attuale, salvata):
    """How many pixels differ, or None when the sizes differ."""
    esito = subprocess.run(["compare", "-metric", "AE", "-fuzz", SFUMATURA, attuale, salvata,
                            "null:"], capture_output=True, text=True)
    if esito.returncode > 1:
        return None
    return float(esito.stderr.split()[0])


def main():
    screenshots, programma, docs = sys.argv[1:]
    controlla_ambiente("compare", "identify", "import", "Xvfb")
    with tempfile.TemporaryDirectory(prefix="brenvalo-immagini-") as cartella:
        subprocess.run([sys.executable, screenshots, programma, cartella], check=True,
                       stdout=subprocess.DEVNULL)
        vecchie = []
        for nome in sorted(os.listdir(cartella)):
            attuale, salvata = os.path.join(cartella, nome), os.path.join(docs, nome)
            if not os.path.exists(salvata):
                vecchie.append("%s is not in docs/" % nome)
                continue
            diversi = pixel_diversi(attuale, salvata)
            larghezza, altezza = map(int, subprocess.run(
                ["identify", "-format", "%w %h", attuale], check=True, capture_output=True,
                text=True).stdout.split())
            if diversi is None:
                vecchie.append("%s has another size now" % nome)
            elif diversi > QUOTA * larghezza * altezza:
                vecchie.append("%s differs in %d pixels" % (nome, diversi))
    for vecchia in vecchie:
        print(vecchia)
    if vecchie:
        print("docs/ is out of date: scripts/screenshots takes the pictures anew")
        return 1
    print("the pictures in docs/ are the program's as it is")
    return 0


if __name__ == "__main__":
    sys.exit(main())
