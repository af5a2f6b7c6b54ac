"""Drives the real program on an X display with xdotool: starts it in a
temporary folder, finds its windows by their titles, sends real key and
mouse events and reads back the data file it saves."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SALTA = 77

# The reference files: catalogues and expected results, byte for byte.
CARTELLA_DATI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


class Fallimento(Exception):
    pass


def controlla_ambiente():
    if not os.environ.get("DISPLAY"):
        print("DISPLAY is not set: skipped")
        sys.exit(SALTA)
    if not shutil.which("xdotool"):
        print("xdotool is missing: skipped")
        sys.exit(SALTA)


def riferimento(nome):
    """The bytes of a reference file, by its path under tests/data."""
    with open(os.path.join(CARTELLA_DATI, nome), "rb") as f:
        return f.read()


def xdotool(*argomenti):
    esito = subprocess.run(["xdotool", *argomenti], capture_output=True, text=True)
    return esito.stdout.split()


class Programma:
    """One run of the program in a fresh folder holding `contenuto` as
    Brenvalo.Dat (no file when it is None). `aiuti` names the helper
    programs: e2e_chiudi_finestra and e2e_appunti."""

    def __init__(self, eseguibile, contenuto, aiuti):
        self.chiudi_finestra, self.appunti = aiuti
        self.cartella = tempfile.mkdtemp(prefix="brenvalo-e2e-")
        self.file = os.path.join(self.cartella, "Brenvalo.Dat")
        if contenuto is not None:
            with open(self.file, "wb") as f:
                f.write(contenuto)
        self.ambiente = dict(os.environ, XDG_RUNTIME_DIR=self.cartella, QT_QPA_PLATFORM="xcb")
        self.copie = []
        self.processo = subprocess.Popen([eseguibile], cwd=self.cartella, env=self.ambiente)
        self.principale = self.finestra("Brenvalo biblioteca")
        # The first paint and the focus settle before the first keys.
        time.sleep(0.3)

    def __enter__(self):
        return self

    def __exit__(self, *errore):
        for processo in [self.processo] + self.copie:
            if processo.poll() is None:
                processo.kill()
                processo.wait()
        shutil.rmtree(self.cartella, ignore_errors=True)

    def finestre(self, titolo):
        """The ids of the program's visible windows with this title."""
        return xdotool("search", "--all", "--pid", str(self.processo.pid), "--onlyvisible",
                       "--name", "^%s$" % titolo)

    def finestra(self, titolo, tranne=(), attesa=10):
        """Waits for a visible window with this title, other than those in
        `tranne`, and returns its id."""
        fine = time.monotonic() + attesa
        while time.monotonic() < fine:
            nuove = [f for f in self.finestre(titolo) if f not in tranne]
            if nuove:
                return nuove[0]
            if self.processo.poll() is not None:
                raise Fallimento("the program ended while waiting for window '%s'" % titolo)
            time.sleep(0.1)
        raise Fallimento("no window titled '%s' appeared" % titolo)

    def nessuna_finestra(self, titolo, tranne=(), attesa=0.7):
        """Fails when a window with this title shows up within `attesa`."""
        fine = time.monotonic() + attesa
        while time.monotonic() < fine:
            nuove = [f for f in self.finestre(titolo) if f not in tranne]
            if nuove:
                raise Fallimento("unexpected window titled '%s'" % titolo)
            time.sleep(0.1)

    def sparita(self, finestra, attesa=5):
        fine = time.monotonic() + attesa
        while time.monotonic() < fine:
            visibili = xdotool("search", "--all", "--pid", str(self.processo.pid), "--onlyvisible",
                               "--name", ".*")
            if finestra not in visibili:
                return
            time.sleep(0.1)
        raise Fallimento("window %s did not go away" % finestra)

    def geometria(self, finestra=None):
        """The x, y, width and height of a window on the screen."""
        righe = xdotool("getwindowgeometry", "--shell", finestra or self.principale)
        valori = dict(riga.split("=", 1) for riga in righe)
        return tuple(int(valori[nome]) for nome in ("X", "Y", "WIDTH", "HEIGHT"))

    def tasti(self, *tasti, finestra=None):
        # Without a window manager the keyboard focus goes where it is set.
        xdotool("windowfocus", "--sync", finestra or self.principale)
        xdotool("key", "--clearmodifiers", "--delay", "40", *tasti)

    def scrivi(self, testo, finestra=None):
        xdotool("windowfocus", "--sync", finestra or self.principale)
        xdotool("type", "--clearmodifiers", "--delay", "20", testo)

    def incolla(self, testo):
        """Pastes `testo` into the focused field box with Shift+Insert, from
        the X clipboard of another program, which stays until the end of
        the run: the program reads the clipboard only as it takes the key."""
        copia = subprocess.Popen([self.appunti, testo], stdout=subprocess.PIPE, text=True,
                                 env=self.ambiente)
        self.copie.append(copia)
        if copia.stdout.readline().strip() != "pronto":
            raise Fallimento("the text did not reach the clipboard")
        self.tasti("shift+Insert")

    def sostituisci_testo(self, testo):
        """Replaces the whole text of the focused field box."""
        self.tasti("End", "shift+Home", "BackSpace")
        self.scrivi(testo)

    def rispondi(self, titolo, tasto="Return", tranne=()):
        """Waits for a message box by its title and answers it with a key,
        or a list of keys: Return takes its default button, Escape its last
        one."""
        box = self.finestra(titolo, tranne)
        time.sleep(0.2)
        self.tasti(*([tasto] if isinstance(tasto, str) else tasto), finestra=box)
        self.sparita(box)

    def doppio_clic(self, finestra, x, y):
        xdotool("mousemove", "--window", finestra, str(x), str(y))
        xdotool("click", "--repeat", "2", "--delay", "80", "1")

    def contenuto(self, file=None):
        try:
            with open(file or self.file, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def scrivi_file(self, contenuto, file=None):
        """Writes the data file as another program would."""
        with open(file or self.file, "wb") as f:
            f.write(contenuto)

    def attendi_file(self, atteso, attesa=5, file=None):
        """Waits until Brenvalo.Dat (or `file`) holds exactly `atteso`."""
        fine = time.monotonic() + attesa
        while self.contenuto(file) != atteso:
            if time.monotonic() >= fine:
                raise Fallimento("%s differs:\n expected %r\n found    %r"
                                 % (os.path.basename(file or self.file), atteso,
                                    self.contenuto(file)))
            time.sleep(0.1)

    def attendi_fine(self, attesa=10):
        try:
            stato = self.processo.wait(attesa)
        except subprocess.TimeoutExpired:
            raise Fallimento("the program did not end")
        if stato != 0:
            raise Fallimento("the program ended with status %d" % stato)

    def in_corso(self):
        return self.processo.poll() is None

    def chiudi(self, finestra=None):
        """The close box of a window, as a window manager passes it on."""
        subprocess.run([self.chiudi_finestra, finestra or self.principale], check=True)
