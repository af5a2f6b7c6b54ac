"""The installed program on an X display: it starts from its prefix, and the
About box's credit line opens the web page window through the module that
the program finds beside it in that prefix, not in the build tree.
Usage: avvio-installato.py prefix bindir libdir datadir"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from driver import Fallimento, Programma, controlla_ambiente, voce_desktop  # noqa: E402


def prova(p, modulo, voce):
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

    p.apri_pagina_web()

    with open("/proc/%d/maps" % p.processo.pid) as f:
        librerie = [riga.split()[-1] for riga in f if "libbrenvalo_web" in riga]
    if modulo not in librerie:
        raise Fallimento("the web page window opened, but not through %s:\n%s"
                         % (modulo, "\n".join(sorted(set(librerie)))))
    print("the web page window opened through %s" % modulo)


def main():
    if len(sys.argv) != 5:
        print(__doc__.splitlines()[-1])
        return 2
    controlla_ambiente("xprop")
    prefisso = os.path.realpath(sys.argv[1])
    bindir, libdir, datadir = sys.argv[2:]
    programma = os.path.join(prefisso, bindir, "brenvalo")
    modulo = os.path.join(prefisso, libdir, "brenvalo", "libbrenvalo_web.so")
    voce = os.path.join(prefisso, datadir, "applications", "it.brenvalo.Biblioteca.desktop")

    # The page itself is never fetched; Chromium refuses its sandbox to root.
    ambiente = {"QTWEBENGINE_CHROMIUM_FLAGS": "--proxy-server=127.0.0.1:9"}
    if os.getuid() == 0:
        ambiente["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    try:
        with Programma(programma, None, ambiente=ambiente) as p:
            prova(p, modulo, voce)
    except Fallimento as errore:
        print(errore)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
