# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows installer under Wine, on an Xvfb of its own with an Italian
keyboard: installed silently into a throwaway Wine prefix (with a home of
its own, to which Wine links the user's Documents), the installed program
started from its Start menu entry and driven through a story that the Linux
build also runs, key for key, and whose saved bytes must be the same; killed
and recovered; then removed by its uninstaller, which must leave the
librarian's files.

windows.py INSTALLER BRENVALO_LINUX"""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver import (Fallimento, Programma, attendi, controlla_ambiente, gestore_proprio,  # noqa: E402
                    schermo_proprio, xdotool)
from storie import e2e, inserisci, modifica_da_recuperare  # noqa: E402

MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Brenvalo biblioteca"
PROGRAMMA = r"C:\Program Files\Brenvalo"
UTENTE = "Niccolò"

# Three books, one with Windows-1252's accented letter and curly quotes,
# which Wine cannot take from xdotool's keys: the file brings them.
ACCENTATO = e2e("digitazione-virgolette-e-accento.dat")
NUOVO = ["D4", "Rossi", "Nuovo libro", "Zanichelli", "2001", "Saggio", "", "", "Luca", "3A",
         "nota"]


class Wine:
    """A Wine prefix of its own, with its own home."""

    def __init__(self):
        self.casa = tempfile.mkdtemp(prefix="brenvalo-wine-")
        self.prefisso = os.path.join(self.casa, "prefisso")
        # Wine turns keys into letters in the locale's character set: in C,
        # ASCII, the accented letters are dropped. The profile takes its name
        # from USER: one that leaves ASCII, as a school's may, which the
        # ANSI code page spells otherwise, holds the data file, its backup
        # and the recovery copies.
        self.ambiente = dict(os.environ, HOME=self.casa, WINEPREFIX=self.prefisso,
                             WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                             LC_ALL="C.UTF-8", USER=UTENTE)
        self.esegui("wineboot", "-i")
        self.utente = os.path.join(self.prefisso, "drive_c", "users", UTENTE)

    def esegui(self, *comando):
        """Runs a command under the prefix and waits until every Windows
        process it started has ended."""
        subprocess.run(comando, env=self.ambiente, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120)
        self.attendi_server()

    def attendi_server(self):
        subprocess.run(["wineserver", "-w"], env=self.ambiente, timeout=120)

    def unix(self, percorso):
        """A Windows path of drive C: in the prefix's own folders."""
        assert percorso[:3] == "C:\\"
        return os.path.join(self.prefisso, "drive_c", *percorso[3:].split("\\"))

    def processi(self, nome):
        """The ids of this prefix's processes that run `nome`."""
        trovati = []
        for voce in glob.glob("/proc/[0-9]*"):
            try:
                with open(voce + "/cmdline", "rb") as f:
                    comando = f.read().split(b"\0")[0]
                with open(voce + "/environ", "rb") as f:
                    ambiente = f.read().split(b"\0")
            except OSError:
                continue
            if (comando.lower().endswith(nome.lower().encode())
                    and b"WINEPREFIX=" + self.prefisso.encode() in ambiente):
                trovati.append(int(os.path.basename(voce)))
        return trovati

    def chiudi(self):
        subprocess.run(["wineserver", "-k"], env=self.ambiente)
        shutil.rmtree(self.casa, ignore_errors=True)


class ProcessoWine:
    """A Windows process of the prefix, by the id Wine runs it under, with
    what the driver asks of a subprocess."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        if self.returncode is None and not os.path.exists("/proc/%d" % self.pid):
            self.returncode = 0
        return self.returncode

    def kill(self):
        self.send_signal(signal.SIGKILL)

    def send_signal(self, segnale):
        try:
            os.kill(self.pid, segnale)
        except ProcessLookupError:
            pass

    def wait(self, attesa=None):
        attendi(lambda: self.poll() is not None, attesa or 10,
                lambda: "process %d did not end" % self.pid)
        return self.returncode


class ProgrammaWine(Programma):
    """The installed program, started from its Start menu entry, which
    starts it in the user's Documents: Brenvalo.Dat is there, the recovery
    copies in %LOCALAPPDATA%\\Brenvalo."""

    def __init__(self, wine, contenuto):
        self.wine = wine
        self.ambiente = wine.ambiente
        self.gestore_finestre = self.appunti = None
        self.proprie = False
        self.copie = []
        self.cartella = os.path.join(wine.utente, "Documents")
        self.stato = os.path.join(wine.utente, "AppData", "Local", "Brenvalo")
        self.file = os.path.join(self.cartella, "Brenvalo.Dat")
        if contenuto is not None:
            self.scrivi_file(contenuto)
        self.processo = None
        self.avvia()

    def avvia(self, attiva=True):
        """Starts the program from its Start menu entry; `attiva` false when
        a question comes first, which holds the keyboard then."""
        prima = set(self.wine.processi("brenvalo.exe"))
        subprocess.run(["wine", "start", MENU + r"\Brenvalo biblioteca.lnk"],
                       env=self.wine.ambiente, check=True, timeout=60)
        nuovo = attendi(lambda: set(self.wine.processi("brenvalo.exe")) - prima, 60,
                        lambda: "the Start menu entry started no brenvalo.exe")
        self.processo = ProcessoWine(nuovo.pop())
        self.principale = self.finestra("Brenvalo biblioteca", attesa=60)
        if attiva:
            self.attiva(self.principale)

    def copie_di_recupero(self, suffisso=".recupero"):
        return glob.glob(os.path.join(self.stato, "*" + suffisso))

    def attiva(self, finestra, attesa=5):
        """Wine makes a window the active one when the window manager says
        so, not when X's focus moves to it: asked through the manager."""
        def pronta():
            xdotool("windowactivate", "--sync", finestra)
            return xdotool("getactivewindow") == [finestra]
        attendi(pronta, attesa, lambda: "window %s never became the active one" % finestra)


def storia(p):
    """Browse, insert a book, search, save; then an unsaved change, a kill,
    and the recovery at the next start, saved. Returns the size of the
    window the search showed (the results, not the box that says nothing
    was found, has the results window's size) and the two saved catalogues."""
    p.tasti("ctrl+v")
    # From the first box, back past Elimina to Succ: record 2.
    p.tasti("shift+Tab", "shift+Tab", "space")
    inserisci(p, NUOVO)
    # Trova: its input box, then the results window, which takes the
    # keyboard and is closed by its button Chiudi, after the list.
    p.tasti("ctrl+t")
    domanda = p.finestra("Trova")
    p.scrivi("SOLE", finestra=domanda)
    p.tasti("Return", finestra=domanda)
    p.sparita(domanda)
    risultati = p.finestra("Trova")
    p.attendi_focus(risultati)
    dimensioni = p.geometria(risultati)[2:]
    p.tasti_al_focus("Tab", "space")
    p.sparita(risultati)
    p.tasti("ctrl+s")
    salvato = attendi(lambda: p.contenuto() if p.contenuto() != ACCENTATO else None, 10,
                      lambda: "Salva wrote nothing")

    modifica_da_recuperare(p)
    attendi(lambda: p.copie_di_recupero(), 10, lambda: "no recovery copy appeared")
    p.uccidi(signal.SIGKILL)
    if isinstance(p, ProgrammaWine):
        p.avvia(attiva=False)
    else:
        p.avvia()
    p.rispondi("Recupero")
    p.tasti("ctrl+s")
    recuperato = attendi(lambda: p.contenuto() if p.contenuto() != salvato else None, 10,
                         lambda: "Salva after the recovery wrote nothing")
    if p.copie_di_recupero():
        raise Fallimento("the recovery copy outlived the save")
    return dimensioni, salvato, recuperato


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1])
        return 2
    installatore, linux = (os.path.abspath(a) for a in sys.argv[1:])
    controlla_ambiente("Xvfb", "openbox", "wine", "wineserver", display=False)
    processi = [schermo_proprio("1024x768x24")]
    wine = None
    try:
        with Programma(linux, ACCENTATO) as p:
            atteso = storia(p)
        # Windows has a window manager, and Wine's windows take the keyboard
        # only through one.
        processi += gestore_proprio("1024x768x24")
        wine = Wine()
        inizio = time.monotonic()
        wine.esegui("wine", installatore, "/S")
        print("installed silently in %.1f s" % (time.monotonic() - inizio))
        for installato in (PROGRAMMA + r"\brenvalo.exe", PROGRAMMA + r"\Disinstalla.exe",
                       MENU + r"\Brenvalo biblioteca.lnk", MENU + r"\Guida.lnk",
                       PROGRAMMA + r"\guida\index.html"):
            if not os.path.exists(wine.unix(installato)):
                raise Fallimento("the installer left out %s" % installato)

        with ProgrammaWine(wine, ACCENTATO) as p:
            trovato = storia(p)
            documenti = p.cartella
        for nome, a, b in zip(("the search's window", "the save", "the save after the recovery"),
                              atteso, trovato):
            if a != b:
                raise Fallimento("%s differs from the Linux build's:\n Linux %r\n Wine  %r"
                                 % (nome, a, b))
        if "“sole”".encode("cp1252") not in atteso[1] or b"Nuovo libro" not in atteso[1]:
            raise Fallimento("the saved file lacks a book: %r" % atteso[1])

        # The program ends with the prefix's processes; then the uninstaller.
        subprocess.run(["wineserver", "-k"], env=wine.ambiente)
        wine.attendi_server()
        wine.esegui("wine", wine.unix(PROGRAMMA + r"\Disinstalla.exe"), "/S")
        attendi(lambda: not os.path.exists(wine.unix(PROGRAMMA)), 30,
                lambda: "the uninstaller left %s" % PROGRAMMA)
        if os.path.exists(wine.unix(MENU)):
            raise Fallimento("the uninstaller left the Start menu entries")
        for nome in ("Brenvalo.Dat", "Brenvalo.Dat~"):
            if not os.path.exists(os.path.join(documenti, nome)):
                raise Fallimento("the uninstaller took %s" % nome)
    except Fallimento as errore:
        print("windows: %s" % errore)
        return 1
    finally:
        if wine:
            wine.chiudi()
        for processo in reversed(processi):
            os.kill(processo, signal.SIGTERM)
    print("windows: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
