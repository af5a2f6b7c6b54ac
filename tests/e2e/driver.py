# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the real program on an X display with xdotool: starts it in a
temporary folder, finds its windows by their titles, sends real key and
mouse events and reads back the data file it saves. The e2e stories, the
installed-program test and scripts/screenshots all run the program
through it."""

import glob
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SALTA = 77

# The reference files: catalogues and expected results, byte for byte.
CARTELLA_DATI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# How often a wait looks again.
INTERVALLO = 0.05


class Fallimento(Exception):
    pass


def salta(motivo):
    """Ends the story as skipped, or with CI=true, where no skip is allowed,
    as failed."""
    if os.environ.get("CI") == "true":
        print(motivo + ": skipped, and CI=true allows no skip")
        sys.exit(1)
    print(motivo + ": skipped")
    sys.exit(SALTA)


def controlla_ambiente(*comandi, display=True):
    """Skips the run without a display (unless `display` is false: the run
    starts its own), xdotool, xwininfo or one of the other commands named."""
    if display and not os.environ.get("DISPLAY"):
        salta("DISPLAY is not set")
    for comando in ("xdotool", "xwininfo") + comandi:
        if not shutil.which(comando):
            salta("%s is missing" % comando)


def riferimento(nome):
    """The bytes of a reference file, by its path under tests/data."""
    with open(os.path.join(CARTELLA_DATI, nome), "rb") as f:
        return f.read()


def attendi(condizione, attesa, fallimento):
    """Asks condizione again and again until it gives a true value, and
    returns that; after attesa seconds raises Fallimento with the text
    fallimento() gives."""
    fine = time.monotonic() + attesa
    while True:
        valore = condizione()
        if valore:
            return valore
        if time.monotonic() >= fine:
            raise Fallimento(fallimento())
        time.sleep(INTERVALLO)


def xdotool(*argomenti):
    try:
        esito = subprocess.run(["xdotool", *argomenti], capture_output=True, text=True,
                               timeout=20)
    except subprocess.TimeoutExpired:
        raise Fallimento("xdotool %s did not return" % " ".join(argomenti))
    return esito.stdout.split()


def visualizzabile(finestra):
    """Whether the window is mapped, and so are all its ancestors."""
    esito = subprocess.run(["xwininfo", "-id", finestra], capture_output=True, text=True)
    return "Map State: IsViewable" in esito.stdout


def voce_desktop(percorso, gruppo_voluto="Desktop Entry"):
    """The keys of a group of a desktop entry, [Desktop Entry] unless told."""
    chiavi, gruppo = {}, None
    with open(percorso, encoding="utf-8") as f:
        for riga in f:
            riga = riga.strip()
            if riga.startswith("["):
                gruppo = riga
            elif gruppo == "[%s]" % gruppo_voluto and "=" in riga and not riga.startswith("#"):
                chiave, valore = riga.split("=", 1)
                chiavi[chiave.strip()] = valore.strip()
    return chiavi


def come_utente(utente):
    """What runs a command as `utente`, a (uid, gid) pair, with no other
    group; nothing for None, the caller's own user."""
    if not utente:
        return []
    return ["setpriv", "--reuid=%d" % utente[0], "--regid=%d" % utente[1], "--clear-groups",
            "--"]


def comando_desktop(valore):
    """A desktop entry's Exec= value as the program and its arguments, split
    as freedesktop.org's desktop entries are: the string's own escapes first,
    then arguments apart at spaces, each plain or in double quotes, where a
    backslash escapes " ` $ and itself; %% is a percent sign."""
    testo = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(
        m.group(1), m.group(1)), valore)
    argomenti = re.findall(r'"((?:[^"\\]|\\.)*)"|(\S+)', testo)
    return [re.sub(r'\\([\\"`$])', r"\1", citato).replace("%%", "%") if citato
            else semplice.replace("%%", "%") for citato, semplice in argomenti]


def schermo_proprio(dimensioni):
    """Starts an Xvfb of its own through scripts/xvfb.sh, as the other
    scripts do, sets DISPLAY to it and returns the server's process id once
    the server takes connections. A server that ends before (now and then,
    with many starting at once) is started again, three times at most."""
    avvio = 'source "$0" && avvia_xvfb "$1" && echo "$DISPLAY $xvfb_pid"'
    xvfb = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                        "xvfb.sh")

    def vivo(pid):
        try:
            os.kill(pid, 0)
            return True
        except ProcessLookupError:
            return False

    def pronto(display):
        return subprocess.run(["xprop", "-display", display, "-root", "-len", "0"],
                              capture_output=True).returncode == 0
    for _ in range(3):
        esito = subprocess.run(["bash", "-c", avvio, xvfb, dimensioni], check=True,
                               capture_output=True, text=True)
        display, pid = esito.stdout.split()
        pid = int(pid)
        attendi(lambda: pronto(display) or not vivo(pid), 5,
                lambda: "the Xvfb on %s takes no connection" % display)
        if pronto(display):
            os.environ["DISPLAY"] = display
            return pid
    raise Fallimento("Xvfb ended as it started, three times")


def gestore_proprio(dimensioni):
    """Starts an Xvfb of its own with Openbox managing its windows, as on a
    desktop, and waits until Openbox has taken the screen; returns the two
    processes' ids. Openbox now and then ends at once, saying nothing, on a
    server that has just started: it is started again, three times at most."""
    server = schermo_proprio(dimensioni)

    def attivo():
        esito = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                               capture_output=True, text=True)
        return "window id" in esito.stdout
    for _ in range(3):
        gestore = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        attendi(lambda: attivo() or gestore.poll() is not None, 10,
                lambda: "Openbox did not start")
        if gestore.poll() is None:
            return server, gestore.pid
    os.kill(server, signal.SIGTERM)
    raise Fallimento("Openbox ended as it started, with status %d" % gestore.returncode)


def proprieta(finestra, nome):
    """A window's X property as xprop prints its value."""
    esito = subprocess.run(["xprop", "-id", finestra, nome], capture_output=True, text=True)
    return esito.stdout.partition("=")[2].strip()


class Programma:
    """One run of the program in a fresh folder holding `contenuto` as
    Brenvalo.Dat (no file when it is None), with the variables of `ambiente`
    added to its environment. `aiuti` names the helper programs
    e2e_gestore_finestre and e2e_appunti, for the runs that close a window,
    look for a question that must not come, or paste. `utente`, a (uid, gid)
    pair, runs it as that user: the run's folders become that user's, and
    the run's folder its home. `accanto`, another run, puts this one in
    that run's folders, as a second copy of the program started on the same
    file; `contenuto` is then ignored."""

    def __init__(self, eseguibile, contenuto, aiuti=(None, None), ambiente=None, utente=None,
                 accanto=None):
        self.eseguibile = eseguibile
        self.gestore_finestre, self.appunti = aiuti
        self.proprie = accanto is None
        if accanto:
            self.cartella, self.stato = accanto.cartella, accanto.stato
        else:
            self.cartella = tempfile.mkdtemp(prefix="brenvalo-e2e-")
            # Recovery copies in a state folder of the run's own, apart from the data file.
            self.stato = tempfile.mkdtemp(prefix="brenvalo-e2e-stato-")
        self.file = os.path.join(self.cartella, "Brenvalo.Dat")
        if contenuto is not None and not accanto:
            self.scrivi_file(contenuto)
        self.ambiente = dict(os.environ, XDG_RUNTIME_DIR=self.cartella, QT_QPA_PLATFORM="xcb",
                             XDG_STATE_HOME=self.stato, **(ambiente or {}))
        self.comando = come_utente(utente) + [eseguibile]
        if utente:
            for cartella in (self.cartella, self.stato):
                os.chown(cartella, *utente)
            self.ambiente["HOME"] = self.cartella
        self.copie = []
        try:
            self.avvia()
        except BaseException:
            # No `with` block runs yet to end the program and remove its folder.
            self.__exit__()
            raise

    def avvia(self, **ambiente):
        """Starts the program, again after a run has ended, in the same
        folders; `ambiente` changes its environment from then on."""
        self.ambiente.update(ambiente)
        self.processo = subprocess.Popen(self.comando, cwd=self.cartella, env=self.ambiente)
        self.principale = self.finestra("Brenvalo biblioteca")
        self.attiva(self.principale)

    def uccidi(self, segnale=signal.SIGKILL, stato=None):
        """Ends the program with a signal and waits for it; with `stato`,
        fails unless it ended with that exit status."""
        self.processo.send_signal(segnale)
        self.processo.wait(10)
        if stato is not None and self.processo.returncode != stato:
            raise Fallimento("signal %d ended the program with status %d, expected %d"
                             % (segnale, self.processo.returncode, stato))

    def seconda_copia(self):
        """The program started again on the same file while this one runs,
        as by a second double-click."""
        return Programma(self.eseguibile, None, (self.gestore_finestre, self.appunti),
                         accanto=self)

    def copie_di_recupero(self, suffisso=".recupero"):
        """The recovery copies in the run's state folder."""
        return glob.glob(os.path.join(self.stato, "brenvalo", "*" + suffisso))

    def nessuna_copia_di_recupero(self, attesa):
        """Fails when a recovery copy shows up within `attesa` seconds."""
        fine = time.monotonic() + attesa
        while time.monotonic() < fine:
            if self.copie_di_recupero():
                raise Fallimento("a recovery copy was written: %s" % self.copie_di_recupero())
            time.sleep(INTERVALLO)

    def __enter__(self):
        return self

    def __exit__(self, *errore):
        for processo in [self.processo] + self.copie:
            if processo.poll() is None:
                processo.kill()
                processo.wait()
        if self.proprie:
            shutil.rmtree(self.cartella, ignore_errors=True)
            shutil.rmtree(self.stato, ignore_errors=True)

    def finestre(self, titolo):
        """The ids of the program's visible windows whose whole title
        matches the pattern `titolo`."""
        return xdotool("search", "--all", "--pid", str(self.processo.pid), "--onlyvisible",
                       "--name", "^%s$" % titolo)

    def finestra(self, titolo, tranne=(), attesa=10):
        """Waits for a visible window with this title, other than those in
        `tranne`, and returns its id."""
        def nuova():
            nuove = [f for f in self.finestre(titolo) if f not in tranne]
            if not nuove and not self.in_corso():
                raise Fallimento("the program ended while waiting for window '%s'" % titolo)
            return nuove[0] if nuove else None
        return attendi(nuova, attesa, lambda: "no window titled '%s' appeared" % titolo)

    def nessuna_finestra(self, titolo, tranne=()):
        """Fails when a window with this title is on screen once the program
        has handled every event sent to it so far. A window manager's ping is
        answered in order with the other events; a question the program asks
        in answer to them is shown before its answer. Three rounds: the first
        lets the X server pass on input it still holds (the keys just typed),
        the second lets the program take them, the third lets it run what
        they posted (a shortcut's command runs queued)."""
        self.eventi_gestiti()
        if [f for f in self.finestre(titolo) if f not in tranne]:
            raise Fallimento("unexpected window titled '%s'" % titolo)

    def eventi_gestiti(self):
        """Returns once the program has handled every event sent to it so
        far (see nessuna_finestra)."""
        for _ in range(3):
            subprocess.run([self.gestore_finestre, "ping", self.principale], check=True)

    def sparita(self, finestra, attesa=5):
        attendi(lambda: finestra not in self.finestre(".*"), attesa,
                lambda: "window %s did not go away" % finestra)

    def attiva(self, finestra, attesa=5):
        """Raises a window and gives it the keyboard, as a window manager
        does, and waits until it is on screen and holds the focus. Without a
        window manager the focus goes only where it is set, and keys or
        clicks sent before would reach another window."""
        def pronta():
            if not visualizzabile(finestra):
                return False
            xdotool("windowraise", finestra)
            xdotool("windowfocus", "--sync", finestra)
            return xdotool("getwindowfocus") == [finestra]
        attendi(pronta, attesa, lambda: "window %s never took the keyboard" % finestra)

    def geometria(self, finestra=None):
        """The x, y, width and height of a window on the screen: of the
        program's own window, without a window manager's frame (xdotool adds
        the frame's offset once more)."""
        esito = subprocess.run(["xwininfo", "-id", finestra or self.principale],
                               capture_output=True, text=True)
        valori = dict(riga.strip().split(":", 1) for riga in esito.stdout.splitlines()
                      if riga.count(":") == 1)
        return tuple(int(valori[nome]) for nome in ("Absolute upper-left X",
                                                    "Absolute upper-left Y", "Width", "Height"))

    def attendi_focus(self, finestra, attesa=5):
        """Waits until the window holds the keyboard by the program's own
        doing: nothing here gives it the focus."""
        attendi(lambda: xdotool("getwindowfocus") == [finestra], attesa,
                lambda: "window %s did not take the keyboard" % finestra)

    def tasti_al_focus(self, *tasti):
        """Keys to wherever the keyboard is, with no window made active
        first: what the program left focused takes them."""
        xdotool("key", "--clearmodifiers", "--delay", "40", *tasti)

    def tasti(self, *tasti, finestra=None):
        self.attiva(finestra or self.principale)
        xdotool("key", "--clearmodifiers", "--delay", "40", *tasti)

    def scrivi(self, testo, finestra=None):
        self.attiva(finestra or self.principale)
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
        self.tasti(*([tasto] if isinstance(tasto, str) else tasto), finestra=box)
        self.sparita(box)

    def clic(self, finestra, x, y, volte=1):
        """Clicks the left button at x, y in a window, once it takes input."""
        self.attiva(finestra)
        xdotool("mousemove", "--window", finestra, str(x), str(y))
        xdotool("click", "--repeat", str(volte), "--delay", "80", "1")

    def figli(self):
        """The pids of the program's child processes."""
        return subprocess.run(["pgrep", "-P", str(self.processo.pid)], capture_output=True,
                              text=True).stdout.split()

    def apri_pagina_web(self, attesa=30):
        """Opens the About box by the menu bar's "&?" entry, then the web
        page window by a click on its credit line (Label2 at 840, 1080
        twips: 56, 72 pixels); returns the ids of both windows and the pid
        of the helper program that shows the page."""
        self.tasti("alt+question")
        informazioni = self.finestra("Informazioni", attesa=5)
        self.clic(informazioni, 66, 78)

        def pagina():
            for figlio in self.figli():
                pagine = xdotool("search", "--all", "--pid", figlio, "--onlyvisible", "--name",
                                 "^.* - Pubblicazioni didattiche$")
                if pagine:
                    return pagine[0], figlio
            # The box that says why the page did not open has the About
            # box's title.
            if len(self.finestre("Informazioni")) > 1:
                raise Fallimento("the program could not show the web page window")
            if not self.in_corso():
                raise Fallimento("the program ended after the click")
            return None
        web, aiutante = attendi(pagina, attesa,
                                lambda: "no web page window within %d seconds of the click"
                                % attesa)
        return informazioni, web, aiutante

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
        nome = os.path.basename(file or self.file)
        attendi(lambda: self.contenuto(file) == atteso, attesa,
                lambda: "%s differs:\n expected %r\n found    %r"
                % (nome, atteso, self.contenuto(file)))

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
        subprocess.run([self.gestore_finestre, "chiudi", finestra or self.principale], check=True)
