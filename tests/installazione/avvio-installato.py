"""The installed program on an X display: it starts from its prefix, and the
About box's credit line opens the web page window through the helper program
that the program finds beside it in that prefix, not in the build tree; the
program itself never loads the web engine.
Usage: avvio-installato.py prefix bindir libdir datadir"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from driver import Fallimento, Programma, attendi, controlla_ambiente, xdotool  # noqa: E402


def classe_della_voce(voce):
    with open(voce, encoding="utf-8") as f:
        for riga in f:
            if riga.startswith("StartupWMClass="):
                return riga.strip().split("=", 1)[1]
    raise Fallimento("%s has no StartupWMClass" % voce)


def pid_dell_aiutante(p, aiutante):
    """The pid of the program's child that runs the installed helper, if any."""
    figli = subprocess.run(["pgrep", "-P", str(p.processo.pid)], capture_output=True,
                           text=True).stdout.split()
    for figlio in figli:
        try:
            if os.path.realpath("/proc/%s/exe" % figlio, strict=True) == aiutante:
                return figlio
        except OSError:
            pass  # ended in the meantime
    return None


def prova(p, aiutante, voce):
    if not p.in_corso():
        raise Fallimento("the installed program ended by itself")
    print("the installed program runs")

    # The desktop ties the window to its entry, and so to its icon, by its class.
    classe = classe_della_voce(voce)
    wm_class = subprocess.run(["xprop", "-id", p.principale, "WM_CLASS"],
                              capture_output=True, text=True).stdout
    if '"%s"' % classe not in wm_class:
        raise Fallimento("the window's class is not the entry's StartupWMClass=%s:\n%s"
                         % (classe, wm_class))

    # The menu bar's "&?" entry, then a click on the credit line (Label2 at
    # 840, 1080 twips: 56, 72 pixels).
    p.tasti("alt+question")
    p.clic(p.finestra("Informazioni", attesa=5), 66, 78)

    def esito():
        pid = pid_dell_aiutante(p, aiutante)
        if pid and xdotool("search", "--all", "--pid", pid, "--onlyvisible",
                           "--name", "^.* - Pubblicazioni didattiche$"):
            return True
        # The About box and the box that says why the page did not open
        # share the title.
        if len(p.finestre("Informazioni")) > 1:
            raise Fallimento("the program could not show the web page window")
        if not p.in_corso():
            raise Fallimento("the program ended after the click")
        return None
    attendi(esito, 30, lambda: "no web page window within 30 seconds of the click")

    with open("/proc/%d/maps" % p.processo.pid) as f:
        if any("libQt6WebEngine" in riga for riga in f):
            raise Fallimento("the program loaded the web engine itself")
    print("the web page window opened through %s" % aiutante)


def main():
    if len(sys.argv) != 5:
        print(__doc__.splitlines()[-1])
        return 2
    controlla_ambiente("xprop")
    prefisso = os.path.realpath(sys.argv[1])
    bindir, libdir, datadir = sys.argv[2:]
    programma = os.path.join(prefisso, bindir, "brenvalo")
    aiutante = os.path.join(prefisso, libdir, "brenvalo", "brenvalo-web")
    voce = os.path.join(prefisso, datadir, "applications", "it.brenvalo.Biblioteca.desktop")

    # The page itself is never fetched; Chromium refuses its sandbox to root.
    ambiente = {"QTWEBENGINE_CHROMIUM_FLAGS": "--proxy-server=127.0.0.1:9"}
    if os.getuid() == 0:
        ambiente["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    try:
        with Programma(programma, None, ambiente=ambiente) as p:
            prova(p, aiutante, voce)
    except Fallimento as errore:
        print(errore)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
