# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed program on an X display: it starts from its prefix, and the
About box's credit line opens the web page window through the helper program
that the program finds beside it in that prefix, not in the build tree; the
program itself never loads the web engine. The desktop entry's action Guida
opens the guide installed in that prefix, with its pictures.
Usage: avvio-installato.py prefix bindir libdir datadir"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from driver import Fallimento, Programma, controlla_ambiente, voce_desktop  # noqa: E402
from guida import apri_guida  # noqa: E402


def prova(p, prefisso, aiutante, voce):
    if not p.in_corso():
        raise Fallimento("the installed program ended by itself")
    print("the installed program runs")

    # The desktop ties the window to its entry, and so to its icon, by its class.
    classe = voce_desktop(voce).get("StartupWMClass")
    if not classe:
        raise Fallimento("%s has no StartupWMClass" % voce)
    wm_class = subprocess.run(["xprop", "-id", p.principale, "WM_CLASS"],
                              capture_output=True, text=True).stdout
    if '"%s"' % classe not in wm_class:
        raise Fallimento("the window's class is not the entry's StartupWMClass=%s:\n%s"
                         % (classe, wm_class))

    _, _, pid = p.apri_pagina_web()
    eseguibile = os.path.realpath("/proc/%s/exe" % pid)
    if eseguibile != aiutante:
        raise Fallimento("the web page window opened, but through %s" % eseguibile)
    with open("/proc/%d/maps" % p.processo.pid) as f:
        if any("libQt6WebEngine" in riga for riga in f):
            raise Fallimento("the program loaded the web engine itself")
    print("the web page window opened through %s" % aiutante)

    pagina, _ = apri_guida(voce, p.cartella)
    if not pagina.startswith(prefisso + "/"):
        raise Fallimento("the action Guida opens %s, outside the install" % pagina)


def main():
    if len(sys.argv) != 5:
        print(__doc__.splitlines()[-1])
        return 2
    controlla_ambiente("xprop", "xdotool")
    prefisso = os.path.realpath(sys.argv[1])
    bindir, libdir, datadir = sys.argv[2:]
    programma = os.path.join(prefisso, bindir, "brenvalo")
    aiutante = os.path.join(prefisso, libdir, "brenvalo", "brenvalo-web")
    voce = os.path.join(prefisso, datadir, "applications", os.environ["BRENVALO_VOCE_DESKTOP"] + ".desktop")

    # The page itself is never fetched; Chromium refuses its sandbox to root.
    ambiente = {"QTWEBENGINE_CHROMIUM_FLAGS": "--proxy-server=127.0.0.1:9"}
    if os.getuid() == 0:
        ambiente["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    try:
        with Programma(programma, None, ambiente=ambiente) as p:
            prova(p, prefisso, aiutante, voce)
    except Fallimento as errore:
        print(errore)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
